/*
 * Turns a playback's clock into legs that run back and forth, and hands the eased fraction of the
 * current leg to Write.
 */
#include "engine/tween/motion.h"

#include <utility>

#include "engine/math/scalar.h"

namespace engine::detail {

Motion::Motion(const Object& target, float duration) : Playback(target), _duration(duration > 0 ? duration : 0) {}

float Motion::Length() const {
    return IsEndless() ? kInfinity : settings.delay + _duration * static_cast<float>(settings.legs);
}

bool Motion::Show(float time) {
    if (!std::exchange(_hasStart, true)) ReadStart();

    const float end = IsEndless() ? kInfinity : _duration * static_cast<float>(settings.legs);
    const bool isOver = _duration == 0 || time >= end;
    // Two legs are one full swing, so the wrapped time gives the same fraction.
    if (IsEndless() && !isOver) WrapTimeTo(settings.delay + Repeat(time, 2 * _duration));
    Write(Eased(settings.ease, isOver ? FinalFraction() : PingPong(time, _duration) / _duration));
    return isOver;
}

// An odd number of legs finishes at the end value and an even one at the start; completing an
// endless motion gives the end value.
float Motion::FinalFraction() const { return IsEndless() || settings.legs % 2 == 1 ? 1.0f : 0.0f; }

}  // namespace engine::detail
