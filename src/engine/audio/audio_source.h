#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/math/curve.h"
#include "engine/scene/component.h"

namespace engine {

class AudioSource;

KR_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom);

/// One playing of a source. Once that is over the handle does nothing, whatever the source has gone on to play.
class SoundHandle {
public:
    SoundHandle() = default;
    SoundHandle(Ref<AudioSource> source, int generation) : _source(source), _generation(generation) {}

    bool IsPlaying() const;
    void Stop() const;
    /// Empty once the sound is over.
    Ref<AudioSource> Source() const { return IsPlaying() ? _source : nullptr; }

private:
    Ref<AudioSource> _source;
    int _generation = 0;
};

/// Plays one clip at a time from where its object is. Disabling it stops the sound.
/// All settings but the clip may change while it plays.
class AudioSource final : public Component {
public:
    Asset<SoundClip> clip;
    bool loop = false;
    bool playOnEnable = false;
    float volume = 1;  ///< 0..1.
    float pitch = 1;   ///< 0..4. At 2 the clip sounds an octave higher and takes half as long.

    float spatialBlend = 0;  ///< 0 is heard the same everywhere; 1 is heard from its place.
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;   ///< Metres; nearer than this it is at full volume.
    float maxDistance = 25;  ///< Metres; further than this it gets no quieter.
    Curve customRolloff;     ///< Volume by distance / maxDistance. Without keys the roll-off is linear.

    KR_FIELDS(Optional(clip), loop, playOnEnable, volume, pitch, spatialBlend, rolloffMode, minDistance, maxDistance,
              customRolloff);

    /// Starts the clip from its beginning. A source that is disabled or has no clip plays nothing.
    SoundHandle Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// How loud it is for a listener so many metres away.
    float VolumeAt(float distance) const;

private:
    friend class SoundHandle;

    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float RolloffAt(float distance) const;

    bool _isPlaying = false;
    int _generation = 0;
};

/// The ears, usually on the camera. The one enabled last hears; without any, every sound is flat.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
