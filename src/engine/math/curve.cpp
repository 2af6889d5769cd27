/*
 * Evaluates a piecewise cubic curve. The constructor puts the keys in time order, and Evaluate
 * relies on that: it wraps the time into their range, finds the segment by binary search and
 * blends its two ends. The private helpers index the keys unchecked, so Evaluate handles an empty
 * curve before calling them.
 */
#include "engine/math/curve.h"

#include <utility>

#include "engine/math/scalar.h"

namespace engine {
namespace {

float Slope(const CurveKey& from, const CurveKey& to) {
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

Curve::Curve(std::vector<CurveKey> keys, CurveWrap wrap) : _keys(std::move(keys)), _wrap(wrap) {
    // Stable, so keys at the same time keep the order they were given in, which decides the
    // direction of a step.
    std::ranges::stable_sort(_keys, {}, &CurveKey::time);
}

Curve Curve::Constant(float value) { return Curve({CurveKey{0, value}}); }

Curve Curve::Linear(std::vector<CurveKey> keys, CurveWrap wrap) {
    Curve curve(std::move(keys), wrap);
    for (std::size_t i = 1; i < curve._keys.size(); ++i) {
        CurveKey& from = curve._keys[i - 1];
        CurveKey& to = curve._keys[i];
        // With both tangents equal to the slope, `leaving` and `arriving` equal `rise` in
        // EvaluateSegment and the bend vanishes.
        from.outTangent = to.inTangent = Slope(from, to);
    }
    return curve;
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0;
    time = WrapTime(time);
    // Finds the first key later than `time`, so a step already gives its later value at its own
    // time, and the chosen segment never has a span of 0.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &CurveKey::time);
    if (next == _keys.begin()) return _keys.front().value;
    if (next == _keys.end()) return _keys.back().value;
    return EvaluateSegment(static_cast<std::size_t>(next - _keys.begin()) - 1, time);
}

float Curve::WrapTime(float time) const {
    const float start = _keys.front().time;
    const float end = _keys.back().time;
    if (_wrap == CurveWrap::Hold || (time >= start && time <= end)) return time;
    // With keys from 1 to 3, time 3.5 loops to 1.5 and ping-pongs to 2.5. A single key has length
    // 0, which gives `start`.
    return start + (_wrap == CurveWrap::Loop ? Repeat(time - start, end - start) : PingPong(time - start, end - start));
}

float Curve::SmoothTangent(std::size_t index) const {
    // Otherwise slopes of 1 and 3 give 1.5, while slopes of opposite sign, or a flat one, give 0.
    if (index == 0 || index + 1 == _keys.size()) return 0;
    const float before = Slope(_keys[index - 1], _keys[index]);
    const float after = Slope(_keys[index], _keys[index + 1]);
    // The harmonic mean is never steep enough to carry a segment past its keys.
    return before * after > 0 ? 2 * before * after / (before + after) : 0.0f;
}

float Curve::EvaluateSegment(std::size_t first, float time) const {
    const CurveKey& from = _keys[first];
    const CurveKey& to = _keys[first + 1];
    const float span = to.time - from.time;
    const float rise = to.value - from.value;
    const float leaving = from.outTangent.value_or(SmoothTangent(first)) * span;
    const float arriving = to.inTangent.value_or(SmoothTangent(first + 1)) * span;

    // The cubic Hermite spline, written as the straight line plus its bend.
    const float t = (time - from.time) / span;
    return from.value + rise * t + t * (1 - t) * ((leaving - rise) * (1 - t) - (arriving - rise) * t);
}

}  // namespace engine
