/*
 * Picks landing points and sends thrown objects to them. A tween slides or hops there in a set
 * time, while a physical throw sets the velocity once and leaves the rest to gravity.
 */
#include "game/systems/objectives/throws.h"

#include <cmath>

#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/services/core/random_service.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

Tween Hop(SceneObject& object, Vec3 landing, const SpawnAnimData& anim) {
    // The lower bounds matter only when their flags are set; otherwise the plain values are used.
    // The number of hops and the height are drawn independently.
    const int hops = anim.isRangeNum ? RandomService::Range(anim.minNumJumps, anim.numJumps) : anim.numJumps;
    const float height = anim.isRangePower ? RandomService::Range(anim.minPowerJumps, anim.jumpPower) : anim.jumpPower;
    return Tween::Jump(object, landing, height, hops, anim.duration);
}

}  // namespace

Vec3 DrawPointAround(Vec3 center, float radius, bool half, Vec3 front) {
    return half ? GetRandomPointOnHalfRadius(center, radius, front) : GetRandomPointOnRadius(center, radius);
}

void ThrowByTween(SceneObject& object, Vec3 landing, const SpawnAnimData& anim, float delay) {
    const Tween tween =
        anim.type == TweenType::Move ? Tween::Move(object, landing, anim.duration) : Hop(object, landing, anim);
    tween.Ease(anim.ease).Delay(delay).StopOnRelease(object);
}

void ThrowByPhysics(Entity thrown, Vec3 landing, float power) {
    constexpr int kSpinFactor = 35, kMostSpin = 360;
    const float halfGravity = std::abs(0.5f * Physics::Gravity().y);
    const Vec3 way = Flat(landing - PositionOf(thrown));
    // Chosen so that the flight time matches the flat distance. With gravity 10 and power 2.5,
    // half gravity is 5: the upward speed is 5, the flight lasts 1 second and peaks at 1.25, and
    // the flat speed covers the whole way in that second. The height of the landing point is not
    // considered, and power must be above zero.
    const Vec3 velocity = way * std::sqrt(halfGravity / (2 * power)) + kUp * std::sqrt(2 * power * halfGravity);

    Rigidbody& body = *thrown.Get<RigidbodyRef>().instance;
    body.SetVelocity(velocity);
    body.AddAngularAcceleration(kOne * static_cast<float>(kSpinFactor * RandomService::Range(-kMostSpin, kMostSpin)));
}

}  // namespace game
