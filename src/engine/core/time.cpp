/*
 * Advances the clock by a frame and hands out the scaled time as fixed steps. After BeginFrame,
 * NextFixedStep is to be called until it returns false, which also restores the frame's own delta.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <numeric>

namespace engine {

void Time::SetScale(float scale) { Get()._scale = scale > 0 ? scale : 0; }

void Time::BeginFrame(float seconds) {
    // Written as a negation so that NaN becomes 0 too.
    if (!(seconds > 0)) seconds = 0;
    const float scale = _frozen ? 0 : _scale;
    ++_frame;
    _real += seconds;
    _unscaledDelta = std::min(seconds, kLongestFrame);
    _delta = _frameDelta = _unscaledDelta * scale;
    _smoothDelta = Smooth(_unscaledDelta) * scale;
    _elapsed += _delta;
    // The cap of 5.99 steps keeps a part of a step but lets no sixth one fall due.
    _unstepped = std::min(_unstepped + _delta, (kMostFixedSteps + 0.99) * kFixedStep);
}

bool Time::NextFixedStep() {
    const bool due = _unstepped >= kFixedStep;
    if (due) _unstepped -= kFixedStep;
    _delta = due ? kFixedStep : _frameDelta;
    return due;
}

float Time::Smooth(float unscaledDelta) {
    if (_frame == 1) _recent.fill(unscaledDelta);
    _recent[_frame % _recent.size()] = unscaledDelta;
    return static_cast<float>(std::accumulate(_recent.begin(), _recent.end(), 0.0) / _recent.size());
}

}  // namespace engine
