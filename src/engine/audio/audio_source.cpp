/*
 * Ties each handle to one playing and works out how distance softens a source. Play raises the
 * generation, so older handles go dead at once and Audio drops their playbacks at its next update.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio.h"
#include "engine/math/scalar.h"

namespace engine {

bool SoundHandle::IsPlaying() const { return _source && _source->_generation == _generation && _source->IsPlaying(); }

void SoundHandle::Stop() const {
    if (IsPlaying()) _source->Stop();
}

SoundHandle AudioSource::Play() {
    _isPlaying = IsRunning() && clip;
    const SoundHandle sound(*this, ++_generation);
    if (_isPlaying) Audio::Get().Start(sound, clip);
    return sound;
}

float AudioSource::VolumeAt(float distance) const {
    // With volume 0.8, roll-off 0.5 and blend 0.5 this is 0.8 * 0.75 = 0.6.
    return Clamp01(volume) * Lerp(1, RolloffAt(distance), spatialBlend);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

float AudioSource::RolloffAt(float distance) const {
    // Capping the distance holds the far volume steady: with the logarithmic mode and limits of 1
    // and 25, it never falls below 1 / 25 = 0.04.
    const float heard = std::max(std::min(distance, maxDistance), 0.0f);
    if (rolloffMode == AudioRolloffMode::Custom && !customRolloff.Keys().empty()) {
        return Clamp01(customRolloff.Evaluate(InverseLerp(0, maxDistance, heard)));
    }
    if (heard <= minDistance) return 1;
    if (rolloffMode == AudioRolloffMode::Logarithmic) return Clamp01(minDistance / heard);
    return 1 - InverseLerp(minDistance, maxDistance, heard);
}

void AudioListener::OnEnable() { Audio::Get()._listeners.push_back(*this); }

void AudioListener::OnDisable() { std::erase(Audio::Get()._listeners, Ref(*this)); }

}  // namespace engine
