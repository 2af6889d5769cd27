/*
 * Moves every playing sound forward by frame time and mirrors the result on the device, if one is
 * open. A started sound becomes a Playback pointing at a LoadedClip, which is made once per clip
 * and keeps its length and recording. In Update, Advance decides whether a sound goes on; Sound
 * then starts or adjusts its voice, and an ended sound gives its voice back before it is erased.
 * Synthesis runs on another thread, so a voice starts only after IsReady has collected that work.
 */
#include "engine/audio/audio.h"

#include <future>

#include "engine/assets/type_registry.h"
#include "engine/audio/speakers.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Advance and MixOf share this clamp, so the time kept here matches the pitch sent to the device.
// At 0 the position stands still.
float PitchOf(const AudioSource& source) { return Clamp(source.pitch, 0.0f, 4.0f); }

}  // namespace

struct Audio::LoadedClip {
    Asset<SoundClip> recipe;  ///< Held so that no other clip gets its address.
    float length = 0;         ///< Seconds.
    std::optional<Speakers::Recording> recording;
    std::future<void> synthesis;  ///< Valid while the recording is being filled.
};

struct Audio::Playback {
    SoundHandle sound;
    LoadedClip* clip;
    int firstFrame;
    double position = 0;  ///< Seconds into the clip.
    Speakers::Voice voice = Speakers::kNoVoice;
};

Audio::Audio() { TypeRegistry::Get().Add<AudioSource, AudioListener>(); }

Audio::~Audio() = default;

bool Audio::OpenDevice() {
    try {
        if (!_speakers) _speakers = std::make_unique<Speakers>();
        // Passes on a pause that was set before the device existed.
        _speakers->SetPaused(_isPaused);
    } catch (const Error& error) {
        Log::Warning("{}; the game will be silent", error.what());
    }
    return _speakers != nullptr;
}

void Audio::Prepare(const Asset<SoundClip>& clip) {
    LoadedClip& loaded = Load(clip);
    if (!_speakers || loaded.recording) return;
    loaded.recording = _speakers->AddRecording();
    // The score is built here, on the calling thread, so the worker gets its own copy and never
    // reads the clip.
    loaded.synthesis = std::async(std::launch::async, [recording = *loaded.recording, score = Score(*clip)] {
        Speakers::Fill(recording, Synthesise(score));
    });
}

int Audio::SoundingVoices() const { return _speakers ? _speakers->SoundingVoices() : 0; }

void Audio::Update() {
    for (Playback& playback : _playbacks) {
        // Taken before Advance, so it is empty only if the sound was stopped or replaced since the
        // last update, not if it ends in this one.
        const Ref<AudioSource> source = playback.sound.Source();
        if (source && Advance(playback)) {
            if (_speakers) Sound(playback, *source);
        } else if (playback.voice != Speakers::kNoVoice) {
            // One that ended by itself may lag behind on the device, and is not cut short.
            if (!source) _speakers->Stop(playback.voice);
            _speakers->Release(playback.voice);
        }
    }
    std::erase_if(_playbacks, [](const Playback& playback) { return !playback.sound.IsPlaying(); });
}

void Audio::SetPaused(bool paused) {
    _isPaused = paused;
    if (_speakers) _speakers->SetPaused(paused);
}

void Audio::Start(SoundHandle sound, const Asset<SoundClip>& clip) {
    // The pointer stays good while the map grows, because each clip is held by its own unique_ptr.
    _playbacks.push_back({.sound = sound, .clip = &Load(clip), .firstFrame = Time::Frame()});
}

Audio::LoadedClip& Audio::Load(const Asset<SoundClip>& clip) {
    std::unique_ptr<LoadedClip>& loaded = _clips[clip.Get()];
    if (!loaded) loaded = std::make_unique<LoadedClip>(LoadedClip{.recipe = clip, .length = Score(*clip).Length()});
    return *loaded;
}

bool Audio::IsReady(LoadedClip& clip) {
    Prepare(clip.recipe);
    // A wait of zero seconds only polls, so the frame never blocks. Calling get() empties the
    // future even when it rethrows, which is why valid() tells whether work is still pending.
    if (clip.synthesis.valid() && clip.synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        Guarded("Sound synthesis", [&] { clip.synthesis.get(); });
    }
    return !clip.synthesis.valid();
}

bool Audio::Advance(Playback& playback) {
    // The delta of the starting frame covers time before the sound began, so counting starts a
    // frame later.
    if (_isPaused || playback.firstFrame == Time::Frame()) return true;
    AudioSource& source = *playback.sound.Source();
    playback.position += Time::UnscaledDelta() * PitchOf(source);
    if (source.loop) {
        // Keeps the overshoot: in a 2 second loop, 2.1 becomes 0.1.
        playback.position = std::fmod(playback.position, playback.clip->length);
    } else if (playback.position >= playback.clip->length) {
        source.Stop();
    }
    return source.IsPlaying();
}

void Audio::Sound(Playback& playback, const AudioSource& source) {
    if (playback.voice != Speakers::kNoVoice) {
        _speakers->Adjust(playback.voice, MixOf(source));
    } else if (IsReady(*playback.clip)) {
        playback.voice = _speakers->Start(*playback.clip->recording, MixOf(source));
    }
}

VoiceMix Audio::MixOf(const AudioSource& source) const {
    VoiceMix mix{.volume = Clamp01(source.volume), .pitch = PitchOf(source), .loop = source.loop};
    if (_listeners.empty()) return mix;

    const SceneObject& ears = _listeners.back()->GetObject();
    const Vec3 offset = source.GetObject().Position() - ears.Position();
    mix.volume = source.VolumeAt(Length(offset));
    // A sound directly to the right gives a dot product of 1, so a blend of 0.5 pans it to 0.5;
    // one straight ahead gives 0.
    mix.pan = Dot(Normalized(offset), ears.Right()) * Clamp01(source.spatialBlend);
    return mix;
}

}  // namespace engine
