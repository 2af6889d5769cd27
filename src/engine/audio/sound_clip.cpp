/*
 * Checks loaded recipes against the ranges that the score depends on, reporting a bad field
 * through the JSON it came from. Both ends of a range are allowed. Tempo, speed and step are
 * divisors when a score is arranged, so their lower limits stay above zero.
 */
#include "engine/audio/sound_clip.h"

#include <initializer_list>

namespace engine {
namespace {

constexpr float kLongestTone = 60;   // seconds
constexpr float kLongestTune = 512;  // beats

struct Limits {
    std::string_view field;
    float value;
    float least;
    float most;
};

void Check(const Json& source, std::initializer_list<Limits> fields) {
    for (const auto& [field, value, least, most] : fields) {
        if (value < least || value > most) source.Fail(R"("{}" must be from {} to {})", field, least, most);
    }
}

// An empty sweep passes, which leaves the filters optional; Tone therefore tests "hertz" for
// emptiness separately.
void CheckSweep(const Json& source, std::string_view field, const Sweep& sweep) {
    for (const float hertz : sweep) Check(source, {{field, hertz, 1, 20'000}});
}

}  // namespace

void Tone::OnLoaded(const Json& source) const {
    if (hertz.empty()) source.Fail(R"("hertz" is empty)");
    CheckSweep(source, "hertz", hertz);
    CheckSweep(source, "lowPass", lowPass);
    CheckSweep(source, "bandPass", bandPass);
    CheckSweep(source, "highPass", highPass);
    Check(source, {{"start", start, 0, kLongestTone},
                   {"length", length, 0, kLongestTone},
                   {"repeat", static_cast<float>(repeat), 1, 100},
                   {"every", every, 0, 10},
                   {"release", release, 0, kLongestTone},
                   {"fade", fade, 0, 100},
                   {"resonance", resonance, 0.1f, 100}});
}

void Track::OnLoaded(const Json& source) const {
    // The score picks a transposition by the pass number modulo the list's size, so the list needs
    // at least one entry; [0] leaves the pitch alone.
    if (transpose.empty()) source.Fail(R"("transpose" is empty)");
    for (const int semitones : transpose) Check(source, {{"transpose", static_cast<float>(semitones), -48, 48}});
    Check(source, {{"step", step, 0.05f, kLongestTune}, {"from", from, 0, kLongestTune}, {"to", to, 0, kLongestTune}});
}

void SoundClip::OnLoaded(const Json& source) const {
    if (layers.empty() && tracks.empty()) source.Fail(R"(a sound needs "layers" or "tracks")");
    for (const Tone& layer : layers) {
        // A layer is struck without a note, so it has no other length to take. An instrument's
        // tone may leave it at 0 and last as long as each note plus its release.
        if (layer.length == 0) source.Fail(R"(each layer of a sound needs a "length")");
    }
    // These limits keep a beat between 60 / 600 = 0.1 and 60 / 30 = 2 seconds, before the speed is
    // applied.
    Check(source, {{"tempo", tempo, 30, 600},
                   {"loop", loop, 0, kLongestTune},
                   {"volume", volume, 0, 1},
                   {"pitch", pitch, 0.1f, 10},
                   {"speed", speed, 0.25f, 4}});
}

}  // namespace engine
