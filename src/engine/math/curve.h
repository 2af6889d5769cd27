#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

/// What a curve does beyond its first and last key.
enum class CurveWrap { Hold, Loop, PingPong };

struct CurveKey {
    float time = 0;
    float value = 0;
    /// Slopes in value per time. One that is left out is chosen so that the curve is smooth and never overshoots
    /// its keys: level at the two ends and at every peak.
    std::optional<float> inTangent;
    std::optional<float> outTangent;

    bool operator==(const CurveKey&) const = default;
};

/// A function of time drawn through keys. Without keys it gives 0.
class Curve {
public:
    Curve() = default;

    /// The keys may come in any order. Two at the same time make a step.
    explicit Curve(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Hold);

    static Curve Constant(float value);

    /// Joins the keys with straight lines, whatever their tangents.
    static Curve Linear(std::vector<CurveKey> keys, CurveWrap wrap = CurveWrap::Hold);

    float Evaluate(float time) const;

    const std::vector<CurveKey>& Keys() const { return _keys; }
    CurveWrap Wrap() const { return _wrap; }

    bool operator==(const Curve&) const = default;

private:
    float WrapTime(float time) const;
    float SmoothTangent(std::size_t index) const;
    float EvaluateSegment(std::size_t first, float time) const;

    std::vector<CurveKey> _keys;  ///< By time.
    CurveWrap _wrap = CurveWrap::Hold;
};

}  // namespace engine
