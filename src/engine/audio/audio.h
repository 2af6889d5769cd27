#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/module.h"

namespace engine {

class Speakers;
struct VoiceMix;

/// Keeps the time of every sound that plays and, once a device is open, has it heard.
///
/// Sounds end by unscaled frame time alone, so a run is the same with and without a device.
class Audio : public Module<Audio> {
public:
    Audio();
    ~Audio();

    /// Until this succeeds the game is silent and nothing is synthesised. A missing device is only a warning.
    bool OpenDevice();

    /// A clip is synthesised on another thread when it is first played, and is heard once that is done: a frame later
    /// for an effect, some tenths of a second for music. This starts the work ahead of time.
    void Prepare(const Asset<SoundClip>& clip);

    /// How many sounds the device is playing.
    int SoundingVoices() const;

    void Update();
    void SetPaused(bool paused);

private:
    friend class AudioSource;
    friend class AudioListener;

    struct LoadedClip;
    struct Playback;

    void Start(SoundHandle sound, const Asset<SoundClip>& clip);
    LoadedClip& Load(const Asset<SoundClip>& clip);
    bool IsReady(LoadedClip& clip);
    /// Returns whether the sound goes on.
    bool Advance(Playback& playback);
    void Sound(Playback& playback, const AudioSource& source);
    VoiceMix MixOf(const AudioSource& source) const;

    std::unique_ptr<Speakers> _speakers;  ///< Outlives the clips, whose threads write to it.
    std::map<const SoundClip*, std::unique_ptr<LoadedClip>> _clips;
    std::vector<Playback> _playbacks;
    std::vector<Ref<AudioListener>> _listeners;
    bool _isPaused = false;
};

}  // namespace engine
