/*
 * Runs the clock of one tween or sequence: Step adds the frame's time, Seek shows the result, and
 * Finish follows when Show reports the end. Callbacks may restart, stop or complete the playback
 * in between, so Seek takes a turn number and gives up once that has changed.
 */
#include "engine/tween/playback.h"

#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/math/scalar.h"

namespace engine::detail {

bool Playback::IsAlive() const { return _target.IsAlive() && (!_isMember || (_sequence && _sequence->IsAlive())); }

bool Playback::IsUnderWay() const { return IsAlive() && (_isMember ? _sequence->IsUnderWay() : !_isComplete); }

void Playback::Step() {
    if (_isMember || settings.isPaused) return;
    Seek(_time + (settings.isUnscaled ? Time::UnscaledDelta() : Time::Delta()));
}

void Playback::Seek(float time) {
    if (_isComplete || !IsAlive()) return;
    _time = time;
    if (time < settings.delay) return;

    const int turn = ++_turn;
    const bool isOver = Show(time - settings.delay);
    if (!WasInterruptedSince(turn)) settings.onUpdate();
    if (isOver && !WasInterruptedSince(turn)) Finish();
}

void Playback::Complete() {
    // The clock is already infinite while a completion runs, so a callback that calls this again
    // does not recurse.
    const bool isCompleting = _time == kInfinity;
    if (!isCompleting) Seek(kInfinity);
}

void Playback::Stop() { _target = {}; }

void Playback::Rewind() {
    _time = 0;
    _isComplete = false;
    ++_turn;
}

void Playback::BecomeMemberOf(Playback& sequence) {
    if (_isMember) Fail("A tween can be in one sequence only");
    for (const Playback* outer = &sequence; outer; outer = outer->_sequence.Get()) {
        if (outer == this) Fail("A sequence cannot be in itself");
    }
    _sequence = sequence;
    _isMember = true;
}

void Playback::Finish() {
    // Set before the callback, so that a Rewind from within it shows as a cleared flag.
    _isComplete = true;
    Guarded("A tween's completion", settings.onComplete);
    const bool wasRestarted = !_isComplete;
    // A completed member stays alive, for its sequence may rewind it.
    if (!wasRestarted && !settings.isKept && !_isMember) Stop();
}

}  // namespace engine::detail
