/*
 * Binds its clip to the object's hierarchy once, then moves the playhead in each step, queues the
 * events passed and writes the pose.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/animation.h"

namespace engine {

void ClipPlayer::Play() {
    Bind();
    _playhead = {};
    _playing = true;
}

void ClipPlayer::Bind() {
    if (!_binding) _binding = _puppet.Bind(*_clip, GetObject());
}

void ClipPlayer::OnWake() {
    if (_autoPlay) Play();
}

void ClipPlayer::OnDeactivated() { _autoPlay ? Play() : Stop(); }

void ClipPlayer::Step(float seconds) {
    if (!_playing) return;
    const auto send = [&](const Clip::Event& event) { Animation::Get().Queue(*this, GetObject(), event); };
    _playhead.Advance(*_clip, seconds / Playhead::DurationOf(*_clip), send);
    // Settled before the pose is written, so the step that ends the clip still shows its last
    // pose.
    _playing = !_playhead.HasEnded();
    _puppet.Mix(*_binding, _playhead.Phase(), 1);
    _puppet.Write();
}

}  // namespace engine
