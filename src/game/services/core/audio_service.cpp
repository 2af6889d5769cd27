/*
 * Plays effects on a pool of sources, and music on one source kept apart from it. Each effect is
 * listed as a voice until Update finds it stopped and hands its source back, so sources are reused
 * and pitch runs end only while Update is called. Init has to come first, since it makes the root
 * and the music source that the rest relies on.
 */
#include "game/services/core/audio_service.h"

#include "engine/audio/audio.h"
#include "engine/core/time.h"
#include "korvane/core/keyed_list.h"

namespace game {
namespace {

// A reused source still carries its last options, so each is written again, defaults included.
// Without a target it stays under the root.
void Place(AudioSource& source, const SoundOptions& options) {
    source.loop = options.loop;
    source.spatialBlend = options.spatialBlend;
    source.rolloffMode = options.rolloffMode;
    source.minDistance = options.minDistance;
    source.maxDistance = options.maxDistance;
    if (options.target) source.GetObject().SetParent(options.target, Keep::LocalPose);
}

SoundHandle Play(AudioSource& source, const AudioData& sound) {
    source.clip = sound.clip;
    source.volume = sound.volume;
    return source.Play();
}

}  // namespace

void AudioService::Init() {
    _root = SceneObject::Create("Audio");
    // Needs the root above. It is not listed as a voice, so StopSounds and Update leave it alone.
    _musicSource = TakeSource();
    _musicSource->loop = true;
    for (const AudioData& track : _database->musicData) Audio::Get().Prepare(track.clip);

    _settings->MusicStateChanged.Subscribe(*this, &AudioService::RestartMusic);
    _settings->SFXStateChanged.Subscribe(*this, [this](bool isOn) {
        if (!isOn) StopSounds();
    });
}

SoundHandle AudioService::PlaySound(const KRTag& tag, const SoundOptions& options) {
    const AudioData* sound = FindBy(_database->audioData, &AudioData::tag, tag);
    // Tested before NextPitch is called, so a refused sound does not raise the pitch of the next.
    if (!_settings->IsSFX() || !sound || (!sound->canOverlap && IsPlaying(tag))) return {};

    AudioSource& source = TakeSource();
    _voices.push_back({tag, source});
    Place(source, options);
    source.pitch = NextPitch(*sound);
    return Play(source, *sound);
}

bool AudioService::IsPlaying(const KRTag& tag) const {
    return std::ranges::any_of(_voices, [&](const Voice& voice) { return voice.tag == tag && voice.IsPlaying(); });
}

float AudioService::NextPitch(const AudioData& sound) {
    if (sound.pitchStep == 0) return 1;
    PitchRun& run = _pitchRuns[sound.tag];
    run.secondsLeft = sound.pitchResetTime;
    return std::exchange(run.pitch, std::min(run.pitch + sound.pitchStep, sound.maxPitch));
}

AudioSource& AudioService::TakeSource() {
    while (!_freeSources.empty()) {
        const Ref<AudioSource> source = _freeSources.back();
        _freeSources.pop_back();
        if (source) return *source;  // One that was doomed with its target is gone by now.
    }
    return SceneObject::Create("Source", _root).AddComponent<AudioSource>();
}

void AudioService::StopSounds() {
    for (const Voice& voice : _voices) {
        if (voice.source) voice.source->Stop();
    }
}

void AudioService::PlayMusic(const KRTag& tag) {
    const AudioData* track = FindBy(_database->musicData, &AudioData::tag, tag);
    // Compares addresses of entries in the database. A null track still restarts, which then only
    // stops the source.
    if (std::exchange(_track, track) != track) RestartMusic();
}

void AudioService::RestartMusic() {
    _musicSource->Stop();
    if (_track && _settings->IsMusic()) Play(*_musicSource, *_track);
}

void AudioService::Update() {
    for (auto& [tag, run] : _pitchRuns) {
        if ((run.secondsLeft -= Time::UnscaledDelta()) <= 0) run = {};
    }
    for (const Voice& voice : _voices) {
        if (!voice.source || voice.IsPlaying()) continue;
        voice.source->GetObject().SetParent(_root, Keep::LocalPose);
        _freeSources.push_back(voice.source);
    }
    // Drops finished voices and those whose source is gone. A finished one left here would put its
    // source into the pool twice.
    std::erase_if(_voices, [](const Voice& voice) { return !voice.IsPlaying(); });
}

}  // namespace game
