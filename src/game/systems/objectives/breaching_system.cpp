/*
 * Supplies the steps that systems for blowing up barriers put together in their own order. The
 * angle from AngleTo tells Hurl which way to throw, while Bang and OpenWay deal with what is seen,
 * heard and unlocked. Steps meant to happen once delete the component that asked for them, so the
 * barrier itself records what has been done.
 */
#include "game/systems/objectives/breaching_system.h"

#include "engine/tween/tween.h"
#include "game/ids/tags.h"
#include "game/model/camera/shake.h"
#include "game/model/effects/motion.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/systems/camera/focus_by_tag.h"
#include "game/systems/objectives/closed_areas.h"

namespace game {
namespace {

constexpr float kDebrisLifetime = 10;   // seconds
constexpr float kDebrisShrinkTime = 1;  // seconds
constexpr float kDebrisEndScale = 0.01f;

}  // namespace

float BreachingSystem::AngleTo(Entity barrier, Entity character) {
    return Angle(PositionOf(character) - PositionOf(barrier), ObjectOf(barrier).Forward());
}

void BreachingSystem::FocusOnce(Entity barrier) {
    FocusCameraFor(barrier);
    barrier.Delete<CameraFocusByTag>();
}

bool BreachingSystem::StartDelay(Entity barrier) {
    if (!barrier.Has<ActionDelay>()) return false;
    StartTimer<ActionDelayTimer>(barrier, barrier.Get<ActionDelay>().value);
    barrier.Delete<ActionDelay>();
    return true;
}

void BreachingSystem::Hurl(Rigidbody& body, Entity barrier, float angle) {
    const auto& blast = barrier.Get<Explosive>();
    // The throw goes away from the character: at 30 degrees it stands in front and the body flies
    // backwards, at 150 the body flies forwards.
    const Vec3 away = ObjectOf(barrier).Forward() * (angle < kSideways ? -1.0f : 1.0f);
    // A kinematic body ignores forces, so this has to come before the push.
    body.SetKinematic(false);
    body.AddForce(away * blast.force + kUp * blast.upDirectionForce, blast.mode);
}

void BreachingSystem::ClearAwayLater(Rigidbody& piece) {
    SceneObject& object = piece.GetObject();
    // The piece is gone 11 seconds after the call: 10 of waiting and 1 of shrinking. Deactivating
    // it removes the hundredth of its size that is left.
    Tween::Scale(object, kDebrisEndScale, kDebrisShrinkTime)
        .Delay(kDebrisLifetime)
        .Ease(Ease::Linear)
        .OnComplete(object, [&object] { object.SetActive(false); });
}

void BreachingSystem::Bang(Entity barrier, const SceneObject& farSide) const {
    _vfx->PlayVFX(KRTags::VFXs__Door_Explode, farSide.Position(), farSide.Rotation());
    // The damage sounds all play together, but only one of the action sounds is added to them.
    for (const KRTag& sound : barrier.Get<AudioOnDamage>().audioTags) PlaySound(sound);
    PlayOneOf(barrier.Get<AudioOnAction>().audioTags);
}

void BreachingSystem::OpenWay(Entity barrier, const std::vector<Ref<SceneObject>>& borders) const {
    if (barrier.Has<CameraShakeOnRequest>()) Raise<CameraShakeRequest>(barrier.Pack());
    if (barrier.Has<SlowMo>()) Raise<SlowMoRequest>(barrier.Pack());
    UnlockAreasBehind(barrier);
    for (const Ref<SceneObject>& border : borders) border->SetActive(false);
}

}  // namespace game
