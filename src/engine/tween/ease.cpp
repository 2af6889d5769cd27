/*
 * Turns the part of a tween's time that has passed into the part of its change that is done. Each
 * curve is a plain function that reaches 1 at 1, and Out and InOut derive the other forms by
 * mirroring it. Eased picks the combination and answers both ends itself, so a curve need not be
 * exact at 0.
 */
#include "engine/tween/ease.h"

#include "engine/math/scalar.h"

namespace engine {
namespace {

// Each family is written once, in its "in" form.
using Shape = float (*)(float t);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(t) * Quad(t); }
float Quint(float t) { return Quad(t) * Cubic(t); }
// At 0 this is 2^-10, about 0.001, and not 0; Eased answers that end before it gets here.
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

// The cosine is 1 at t = 1, so the last swing peaks at the end value; the exponential shrinks the
// earlier ones.
float Swing(float t, float period) { return Expo(t) * std::cos((1 - t) * 2 * kPi / period); }
float Elastic(float t) { return Swing(t, 0.3f); }
float SlowElastic(float t) { return Swing(t, 0.45f); }

constexpr float kTenPercentPull = 1.70158f;
// Negative until t = strength / (strength + 1), about 0.63 for Back, which makes the dip below the
// start.
float Pull(float t, float strength) { return t * t * ((strength + 1) * t - strength); }
float Back(float t) { return Pull(t, kTenPercentPull); }
float FarBack(float t) { return Pull(t, kTenPercentPull * 1.525f); }  // Still a tenth when it is halved.

/// A ball that falls for one unit of time and then bounces three times, each a quarter as high as the last.
float Bounce(float t) {
    // The fall takes 1, and the bounces take 1, 0.5 and 0.25.
    constexpr float kAllBounces = 2.75f;
    float sincePeak = (1 - t) * kAllBounces;
    float fallTime = 1;
    for (int bounce = 0; bounce < 3 && sincePeak > fallTime; ++bounce) {
        // From one peak to the next is a fall plus half of it for the next rise. At t = 0.5,
        // sincePeak goes from 1.375 to -0.125 and the height is 0.25 - 0.016 = 0.234.
        sincePeak -= 1.5f * fallTime;
        fallTime /= 2;
    }
    return Quad(fallTime) - Quad(sincePeak);
}

float Out(Shape in, float t) { return 1 - in(1 - t); }
// The halves meet at 0.5, as in(1) is 1. With Quad, 0.25 gives 0.125 and 0.75 gives 0.875.
float InOut(Shape in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }
float Flash(float t) { return PingPong(3 * t, 1); }

}  // namespace

float Eased(Ease ease, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Unset: break;
        case Ease::Linear: return t;
        case Ease::InSine: return Sine(t);
        case Ease::OutSine: return Out(Sine, t);
        case Ease::InOutSine: return InOut(Sine, t);
        case Ease::InQuad: return Quad(t);
        case Ease::OutQuad: return Out(Quad, t);
        case Ease::InOutQuad: return InOut(Quad, t);
        case Ease::InCubic: return Cubic(t);
        case Ease::OutCubic: return Out(Cubic, t);
        case Ease::InOutCubic: return InOut(Cubic, t);
        case Ease::InQuart: return Quart(t);
        case Ease::OutQuart: return Out(Quart, t);
        case Ease::InOutQuart: return InOut(Quart, t);
        case Ease::InQuint: return Quint(t);
        case Ease::OutQuint: return Out(Quint, t);
        case Ease::InOutQuint: return InOut(Quint, t);
        case Ease::InExpo: return Expo(t);
        case Ease::OutExpo: return Out(Expo, t);
        case Ease::InOutExpo: return InOut(Expo, t);
        case Ease::InCirc: return Circ(t);
        case Ease::OutCirc: return Out(Circ, t);
        case Ease::InOutCirc: return InOut(Circ, t);
        case Ease::InElastic: return Elastic(t);
        case Ease::OutElastic: return Out(Elastic, t);
        case Ease::InOutElastic: return InOut(SlowElastic, t);
        case Ease::InBack: return Back(t);
        case Ease::OutBack: return Out(Back, t);
        case Ease::InOutBack: return InOut(FarBack, t);
        case Ease::InBounce: return Bounce(t);
        case Ease::OutBounce: return Out(Bounce, t);
        case Ease::InOutBounce: return InOut(Bounce, t);
        case Ease::Flash: return Flash(t);
        case Ease::InFlash: return Quad(Flash(t));
        case Ease::OutFlash: return Out(Quad, Flash(t));
        case Ease::InOutFlash: return InOut(Quad, Flash(t));
    }
    return Out(Quad, t);
}

}  // namespace engine
