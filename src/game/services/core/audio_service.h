#pragma once

#include <vector>
#include "engine/audio/audio_source.h"
#include "engine/scene/scene_object.h"
#include "game/model/audio/audio_database.h"
#include "game/services/core/settings_service.h"

namespace game {

/// By default a sound is played once and heard the same everywhere.
struct SoundOptions {
    bool loop = false;
    Ref<SceneObject> target;  ///< What it sounds from, and ends with.
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;   ///< Metres.
    float maxDistance = 25;  ///< Metres.
};

class IAudioService : public IKRService {
public:
    /// The handle is empty while effects are off, for a tag without a sound, and for one that may not overlap itself.
    virtual SoundHandle PlaySound(const KRTag& tag, const SoundOptions& options = {}) = 0;

    /// Loops the track instead of the present one; asking for that again lets it play on.
    /// While music is off the choice is kept for when it is switched on.
    virtual void PlayMusic(const KRTag& tag) = 0;
    virtual void StopMusic() = 0;

    /// Once a frame: ends runs of rising pitch, and takes back the sources that have finished.
    virtual void Update() = 0;
};

class AudioService final : public IAudioService {
public:
    SoundHandle PlaySound(const KRTag& tag, const SoundOptions& options = {}) override;
    void PlayMusic(const KRTag& tag) override;
    void StopMusic() override { PlayMusic({}); }
    void Update() override;

private:
    struct Voice {
        KRTag tag;
        Ref<AudioSource> source;

        bool IsPlaying() const { return source && source->IsPlaying(); }
    };

    struct PitchRun {
        float pitch = 1;
        float secondsLeft = 0;
    };

    void Init() override;
    bool IsPlaying(const KRTag& tag) const;
    float NextPitch(const AudioData& sound);
    AudioSource& TakeSource();
    void RestartMusic();
    void StopSounds();

    KRInject<AudioDatabase> _database{*this};
    KRInject<SettingsService> _settings{*this};

    Ref<SceneObject> _root;
    std::vector<Voice> _voices;
    std::vector<Ref<AudioSource>> _freeSources;
    OrderedMap<KRTag, PitchRun> _pitchRuns;

    Ref<AudioSource> _musicSource;
    const AudioData* _track = nullptr;
};

}  // namespace game
