/*
 * Turns recipes into samples and judges them by measuring: pitch by counting waves, loudness by
 * the mean square, and timing by looking at stretches between two moments. Hear runs the whole
 * path from JSON through SoundClip and Score to samples. The last test does the same for each
 * sound in the game's own content folder.
 */
#include "engine/audio/synthesiser.h"

#include <span>

#include "engine/assets/content_files.h"
#include "engine/assets/type_of.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct SynthesiserTest : test::EngineTest {
    // The flute's layer gives no length, which an instrument may leave out although a clip's own
    // layer may not.
    SynthesiserTest() : EngineTest({.contentFolder = "content"}) { Provide("flute", R"({"layers": [{}]})"); }

    static Samples Hear(std::string_view recipe) { return Synthesise(Score(FromJson<SoundClip>(Json::Parse(recipe)))); }
};

// Only a view, so the samples must outlive it, and the stretch must lie within them.
std::span<const float> During(const Samples& samples, float from, float to) {
    return std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
}

// Counts the steps from below zero to zero or above, one for each wave of a plain tone. For noise
// it is only a rough measure of how high it sounds.
float Hertz(std::span<const float> samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
    return static_cast<float>(rises) * kSampleRate / static_cast<float>(samples.size());
}

/// The root of the mean square.
float Loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

TEST_F(SynthesiserTest, PlaysNotesHoldsRestsAndTranspositionsInTuneAndOnTime) {
    // At tempo 120 a step of one beat lasts 0.5 s, and the track starts after one. a4 is held from
    // 0.5 to 1.5, the rest lasts until 2 and bb5 until 2.5, as the bar line takes no time. The
    // second pass is an octave lower, and 9 beats end at 4.5 s.
    const Samples tune = Hear(R"({"tempo": 120, "loop": 9, "tracks": [
        {"instrument": "flute", "step": 1, "from": 1, "notes": "a4 - | . bb5", "transpose": [0, -12]}]})");

    ASSERT_EQ(tune.size(), SampleCount(4.5f));
    EXPECT_NEAR(Hertz(During(tune, 0.5f, 1.5f)), 440, 3);
    // Starts 0.1 s into the rest, to leave the note time to die away.
    EXPECT_LT(Loudness(During(tune, 1.6f, 2)), 0.001f);
    EXPECT_NEAR(Hertz(During(tune, 2, 2.5f)), 932, 5);
    EXPECT_NEAR(Hertz(During(tune, 2.5f, 3.5f)), 220, 3);
    EXPECT_NEAR(Hertz(During(tune, 4, 4.5f)), 466, 5);
}

TEST_F(SynthesiserTest, SweepsFiltersAndVariesARecipe) {
    // Half speed stretches the second to two, and pitch 2 makes the sweep run from 500 to 2000. It
    // moves by ratio, so halfway it is at 1000, where an even rise would be at 1250.
    const Samples sweep = Hear(R"({"pitch": 2, "speed": 0.5, "layers": [{"hertz": [250, 1000], "length": 1}]})");
    ASSERT_EQ(sweep.size(), SampleCount(2));
    EXPECT_NEAR(Hertz(During(sweep, 0.95f, 1.05f)), 1000, 20);

    const Samples noise = Hear(R"({"layers": [{"wave": "Noise", "lowPass": [200], "length": 1},
                                              {"wave": "Noise", "highPass": [8000], "start": 1, "length": 1}]})");
    EXPECT_LT(Hertz(During(noise, 0, 1)), 400);
    EXPECT_GT(Hertz(During(noise, 1, 2)), 8000);
}

TEST_F(SynthesiserTest, WhatOutlastsALoopIsHeardOverItsBeginning) {
    // The layer ends at 1.25, so its last 0.25 s is folded onto the start of the loop.
    const Samples loop = Hear(R"({"loop": 1, "layers": [{"start": 0.75, "length": 0.5}]})");
    EXPECT_NEAR(Loudness(During(loop, 0, 0.2f)), Loudness(During(loop, 0.8f, 1)), 0.01f);
}

TEST_F(SynthesiserTest, RefusesABadRecipeWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({})", "layers"},
        {R"({"layers": [{}]})", "length"},
        {R"({"layers": [{"length": 1, "hertz": [100, 0]}]})", "hertz"},
        {R"({"layers": [{"length": 1}], "speed": 0})", "speed"},
        {R"({"tracks": [{"instrument": "flute", "notes": "c4 h4"}]})", "h4"},
        {R"({"tracks": [{"instrument": "flute", "notes": " | "}]})", "no notes"},
        {R"({"tracks": [{"instrument": "flute", "notes": "x", "step": 0}]})", "step"},
    };
    for (const auto& [recipe, complaint] : cases) {
        const char* json = recipe;
        EXPECT_THAT(test::ThrownBy([&] { Hear(json); }), AllOf(HasSubstr("JSON:1"), HasSubstr(complaint)));
    }
}

TEST_F(SynthesiserTest, NoSoundOfTheGameIsSilentClipsOrClicks) {
    const std::vector<std::string> keys = ContentFiles::Get().List("sounds");
    // With an empty list the loop below would pass without checking a sound.
    ASSERT_FALSE(keys.empty());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        SoundClip clip;
        if (key.starts_with("sounds/instruments/")) {
            // An instrument is no clip by itself, so it is heard through a track with a single
            // note.
            clip.tracks = {{.instrument = Asset<Instrument>::Load(key), .notes = Pattern::Parse("x")}};
        } else {
            clip = *Asset<SoundClip>::Load(key);
        }
        const Samples samples = Synthesise(Score(clip));

        // Stops the test for this key when there are no samples, as their loudness is not a
        // number; front and back below need at least one.
        ASSERT_GT(Loudness(samples), 0.015f);
        EXPECT_TRUE(std::ranges::all_of(samples, [](float sample) { return std::abs(sample) < 1; }));
        // A jump between the last sample and the first would be heard as a click when the sound
        // repeats.
        EXPECT_NEAR(samples.front(), samples.back(), 0.05f);
    }
}

}  // namespace
}  // namespace engine
