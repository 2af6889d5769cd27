/*
 * Runs a cut scene on one clock. Loading binds the clips to their targets' joints, Play resets the
 * tracks and takes a step of no time, and Step moves the clock, advances the tracks whose start
 * has come and writes the puppet once for them all. AfterEvents ends the scene when its time is
 * up.
 */
#include "engine/animation/timeline_player.h"

#include <utility>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"

namespace engine {

void TimelinePlayer::OnLoaded(const Json& source) {
    Bind();
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        const Track& track = _tracks[i];
        if (track.state.empty() || TargetOf(track).Require<Animator>().HasState(track.state)) continue;
        source.At("tracks").Items()[i].Fail("there is no state '{}'", track.state);
    }
}

void TimelinePlayer::Bind() {
    if (_isBound) return;
    for (Track& track : _tracks) {
        if (track.clip) track.binding = _puppet.Bind(*track.clip, TargetOf(track));
    }
    _isBound = true;
}

float TimelinePlayer::Length() const {
    // A set length may cut clips short or outlast them. Without one, a looping clip counts once.
    if (_length > 0) return _length;
    float end = 0;
    for (const Track& track : _tracks) end = std::max(end, track.start + (track.clip ? track.clip->Length() : 0));
    return end;
}

void TimelinePlayer::Play() {
    Bind();
    for (Track& track : _tracks) {
        track.playhead = {};
        track.hasStarted = false;
    }
    _time = 0;
    _playing = true;
    Step(0);
}

void TimelinePlayer::Stop() {
    if (std::exchange(_playing, false)) Stopped.Raise(*this);
}

void TimelinePlayer::Step(float seconds) {
    if (!_playing) return;
    const float before = _time;
    _time = std::min(_time + seconds, Length());
    // A track gets only the part of the step after its start: from 0.9 to 1.1 seconds, one that
    // starts at 1 advances by 0.1.
    for (Track& track : _tracks) {
        if (_time >= track.start) Advance(track, _time - std::max(before, track.start));
    }
    _puppet.Write();
}

void TimelinePlayer::Advance(Track& track, float seconds) {
    SceneObject& target = TargetOf(track);
    if (!std::exchange(track.hasStarted, true) && !track.state.empty()) target.Require<Animator>().Play(track.state);
    if (!track.clip) return;
    const Clip& clip = *track.clip;
    // The sum of the steps may fall a hair short of the end, and of an event there.
    const bool isOver = !clip.Loops() && _time >= track.start + clip.Length();
    const auto send = [&](const Clip::Event& event) { Animation::Get().Queue(*this, target, event); };
    track.playhead.Advance(clip, isOver ? 1 : seconds / Playhead::DurationOf(clip), send);
    _puppet.Mix(track.binding, track.playhead.Phase(), 1);
}

// Step lets the clock rest at the end, so the scene still counts as playing until this runs.
void TimelinePlayer::AfterEvents() {
    if (_playing && _time >= Length()) Stop();
}

}  // namespace engine
