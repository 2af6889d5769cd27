/*
 * Blends by adding to the start a weighted share of the way to the end, the weight coming from a
 * progress value. CurvedValue picks the blend for a number by its curve. The vector form calls it
 * once per component, so Clerp there treats each component as an angle of its own. CurvedValueECS
 * leaves the choice between the two to its argument type.
 */
#pragma once

#include <cmath>

#include "engine/core/enum.h"
#include "engine/math/rotation.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// Blends with a shape. `T` is a number or a vector.
class KRMathfx {
public:
    // Slow at both ends: 0.25 gives a weight of about 0.16. The clamp bounds the weight, not value
    // itself.
    template <class T>
    static T Hermite(T start, T end, float value) {
        return start + (end - start) * Clamp01(value * value * (3 - 2 * value));
    }

    // Starts fast and slows down: 0.5 gives a weight of about 0.71.
    template <class T>
    static T Sinerp(T start, T end, float value) {
        return start + (end - start) * Clamp01(std::sin(value * kPi * 0.5f));
    }

    // Starts slowly and speeds up: 0.5 gives a weight of about 0.29.
    template <class T>
    static T Coserp(T start, T end, float value) {
        return start + (end - start) * Clamp01(1 - std::cos(value * kPi * 0.5f));
    }

    /// Overshoots, and settles at the end.
    template <class T>
    static T Berp(T start, T end, float value) {
        // Clamped first, because a value above 1 would give pow a negative base, and with a
        // fractional exponent that is NaN.
        const float v = Clamp01(value);
        const float swing = std::sin(v * kPi * (0.2f + 2.5f * v * v * v)) * std::pow(1 - v, 2.2f);
        return start + (end - start) * ((swing + v) * (1 + 1.2f * (1 - v)));
    }

    /// Not clamped.
    template <class T>
    static T Lerp(T start, T end, float value) {
        return (1 - value) * start + value * end;
    }

    template <class T>
    static T SmoothStep(T x, float min, float max) {
        // Here x is the position between min and max, which must differ because of the division.
        const T v = (glm::clamp(x, min, max) - min) / (max - min);
        return 3.0f * v * v - 2.0f * v * v * v;
    }

    template <class T>
    static T Bounce(T x) {
        // The factor 1 - x shrinks the swings to nothing at x = 1.
        return glm::abs(glm::sin(6.28f * (x + 1.0f) * (x + 1.0f)) * (1.0f - x));
    }

    /// Degrees, the short way round. The result is not wrapped.
    static float CLerp(float start, float end, float value);

    static Vec3 NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point);
    /// On the segment.
    static Vec3 NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point);

    static bool Approx(float val, float about, float range) { return std::abs(val - about) < range; }
    // Compares squares, which spares the root.
    static bool Approx(Vec3 val, Vec3 about, float range) { return SqrLength(val - about) < range * range; }
};

KR_ENUM(TweenAnimationCurve, EaseInOut, EaseOut, EaseIn, Berp, Bounce, Lerp, Clerp);

class KRMathfxHelper {
public:
    static float CurvedValue(TweenAnimationCurve curve, float start, float end, float t);

    template <glm::length_t N>
    static glm::vec<N, float> CurvedValue(TweenAnimationCurve curve, glm::vec<N, float> start, glm::vec<N, float> end,
                                          float t) {
        // start is a copy, so it can hold the result without touching the caller's vector.
        for (int i = 0; i < N; ++i) start[i] = CurvedValue(curve, start[i], end[i], t);
        return start;
    }

    template <class T>
    static T CurvedValueECS(TweenAnimationCurve curve, T start, T end, float t) {
        return CurvedValue(curve, start, end, t);
    }
};

}  // namespace korvane
