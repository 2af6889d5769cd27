/*
 * Blends angles, projects points onto lines, and picks the blend that belongs to a curve.
 */
#include "korvane/core/mathfx.h"

#include <algorithm>

namespace korvane {

float KRMathfx::CLerp(float start, float end, float value) {
    // From 350 to 10 the difference is -340, so 20 degrees are added instead; halfway gives 360.
    const float difference = end - start;
    if (difference < -180) return start + (360 - start + end) * value;
    if (difference > 180) return start - (360 - end + start) * value;
    return start + difference * value;
}

Vec3 KRMathfx::NearestPoint(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    // The dot product is the signed distance along the line, so the result may lie before the
    // start or past the end.
    return lineStart + direction * Dot(point - lineStart, direction);
}

Vec3 KRMathfx::NearestPointStrict(Vec3 lineStart, Vec3 lineEnd, Vec3 point) {
    const Vec3 direction = Normalized(lineEnd - lineStart);
    // On a segment 10 long, a projection of 14 is held at 10, the end.
    return lineStart + direction * std::clamp(Dot(point - lineStart, direction), 0.0f, Distance(lineStart, lineEnd));
}

float KRMathfxHelper::CurvedValue(TweenAnimationCurve curve, float start, float end, float t) {
    switch (curve) {
        case TweenAnimationCurve::EaseInOut: return KRMathfx::Hermite(start, end, t);
        case TweenAnimationCurve::EaseOut: return KRMathfx::Sinerp(start, end, t);
        case TweenAnimationCurve::EaseIn: return KRMathfx::Coserp(start, end, t);
        case TweenAnimationCurve::Berp: return KRMathfx::Berp(start, end, t);
        // Bounce yields only a weight, so the range is applied here.
        case TweenAnimationCurve::Bounce: return start + (end - start) * KRMathfx::Bounce(t);
        case TweenAnimationCurve::Lerp: return KRMathfx::Lerp(start, end, t);
        case TweenAnimationCurve::Clerp: return KRMathfx::CLerp(start, end, t);
    }
    // Reached only by a value outside the enum.
    return 0;
}

}  // namespace korvane
