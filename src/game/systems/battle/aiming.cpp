/*
 * Turns armed characters towards their targets, bends their rigs, and marks with AimedOnTarget
 * those whose muzzle ray meets a character. Both aim systems run the same AimAll, over entities
 * split by whether they have an IKRigRef; the rigged one overrides the hooks Relax, Bend and
 * AdjustStance, which otherwise do nothing. ControlAnimationAttackSystem reads AimedOnTarget and
 * sets the speed of the attack animation by it. Two more systems lean shoulders at entry points
 * and switch figures when visibility changes; the latter also takes away the AttackTarget that
 * aiming starts from.
 */
#include "game/model/battle/aiming.h"

#include "engine/animation/animator.h"
#include "engine/animation/rig.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/entry.h"
#include "game/systems/battle/aiming_systems.h"
#include "game/systems/battle/figure.h"
#include "game/systems/game_system.h"
#include "korvane/core/debug.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

// What AimAll and its helpers read without checking first, such as WeaponContainer, Range and
// FindTargetLayerMask, has to be listed here; `Kind` adds what one sort of rig needs.
template <class... Kind>
using Aiming = With<WeaponContainer, Range, IsVisible, FindTargetRange, FindTargetLayerMask, Aim, Kind...>;

/// Moves a value part of the way to its goal; `rate` is per second.
template <class T>
T Approach(T value, T goal, float rate) {
    // Covers a share of the gap that is left, so steps shrink near the goal: from 0 to 1 at a rate
    // of 4 and a frame of 0.02 s, the first step gives 0.08 and the second 0.1536.
    return Lerp(value, goal, rate * Time::Delta());
}

/// Turns characters to their targets and decides whether they may fire. The shots of the next frame go by it.
class AimSystem : public GameSystem {
protected:
    void AimAll(EntitySet characters) const {
        for (Entity character : characters) {
            const bool hasTarget = character.Has<AttackTarget>();
            // With a target, the turning is left to the LookAtDirection that AimAt sets; an agent
            // still turning the character along its path would work against it.
            if (const auto* agent = character.TryGet<NavMeshAgentRef>()) agent->instance->SetUpdateRotation(!hasTarget);
            // An AttackTarget that yields no entity takes neither branch, so the pose and
            // AimedOnTarget stay as the last frame left them.
            if (!hasTarget) {
                Relax(character);
                character.Delete<AimedOnTarget>();
            } else if (const auto target = TargetOf<AttackTarget>(character)) {
                AimAt(character, PositionOf(*target));
            }
        }
    }

private:
    static constexpr float kAheadToBend = 0.35f;  // metres along the character's forward axis
    static constexpr float kAheadToFire = 0.65f;  // metres
    static constexpr float kExtraReach = 1;       // metres beyond the weapon's range
    static constexpr float kTurnRate = 5;

    // What a rig adds.
    virtual void Relax(Entity) const {}
    // AimAt calls this before it looks for a weapon, and only for a target far enough in front.
    virtual void Bend(Entity, Vec3 /*target*/) const {}
    virtual void AdjustStance(Entity, float /*distance*/) const {}

    void AimAt(Entity character, Vec3 target) const {
        const Vec3 toTarget = target - PositionOf(character);
        // Distance along the facing direction, negative behind: a target 3 m ahead and 4 m to the
        // side gives 3, although it is 5 m away.
        const float ahead = Dot(ObjectOf(character).Forward(), toTarget);
        if (ahead > kAheadToBend) Bend(character, target);

        const auto weapon = Unpack(character.Get<WeaponContainer>().CurrentWeaponPackedEntity);
        // The tag and the turn are set further down, so without a weapon neither is touched.
        if (!weapon) return;
        const SceneObject& muzzle = *weapon->Get<WeaponSettings>().shootPoint;
        // The tag is written only when the ray meets a character; otherwise it keeps its last
        // value. A target 0.5 m ahead is enough to bend the rig but not to fire, as 0.5 lies
        // between the two thresholds.
        if (PointsAtSomeone(character, muzzle)) SetTag<AimedOnTarget>(character, ahead > kAheadToFire);
        KRDebug::DrawRay(muzzle.Position(), muzzle.Forward() * Length(Flat(toTarget)), kRed);
        AdjustStance(character, Length(Flat(toTarget)));

        auto& look = character.GetOrAdd<LookAtDirection>();
        look.Direction = toTarget;
        look.AccelerationRotation = kTurnRate;
    }

    /// Any character counts, not only the target.
    bool PointsAtSomeone(Entity character, const SceneObject& muzzle) const {
        // With a Range of 10 the ray is 11 m long. Only the one hit is judged, so a wall on these
        // layers that is struck first hides whoever stands behind it.
        const auto hit =
            Physics::Raycast(muzzle.Position(), muzzle.Forward(), character.Get<Range>().value + kExtraReach,
                             character.Get<FindTargetLayerMask>().LayerMask);
        const auto struck = hit ? EntityOf(hit->collider->GetObject()) : std::nullopt;
        return struck && struck->Has<Character>();
    }
};

}  // namespace

// Aims characters that have a rig. The weight rises in Bend and falls in Relax; a target that is
// not far enough ahead leads to neither, so the weight then holds still.
class CharacterIKRigAimSystem final : public AimSystem {
    static constexpr int kAimLayer = 1;
    // Approach covers only part of the gap in a step, so from this weight on Bend sets exactly 1.
    static constexpr float kFullWeight = 0.99f;
    static constexpr float kRestingDistance = 7;  // metres ahead, of the body target
    static constexpr float kTargetHeight = 1;     // metres
    static constexpr float kCloseDistance = 10;   // metres
    // Per second.
    static constexpr float kLowerRate = 4, kRaiseRate = 3, kReturnRate = 3, kTrackRate = 16, kStanceRate = 2;

    Filter<Aiming<IKRigRef, AnimatorRef>, Without<Die>> _characters{*this};

    void Tick() override { AimAll(_characters); }

    // Eases the figure back to rest over several frames: the weight sinks, and the body target
    // drifts to a point straight ahead.
    void Relax(Entity character) const override {
        const auto& rig = character.Get<IKRigRef>();
        const float weight = rig.spineConstraint->Weight();
        if (weight > 0) SetWeight(character, Approach(weight, 0.0f, kLowerRate));
        const Vec3 ahead = PositionOf(character) + ObjectOf(character).Forward() * kRestingDistance;
        rig.bodyTarget->SetPosition(Approach(rig.bodyTarget->Position(), ahead, kReturnRate));
        // Infinity is not below kCloseDistance, so a character without a target settles on
        // farOffset.
        AdjustStance(character, kInfinity);
    }

    void Bend(Entity character, Vec3 target) const override {
        const auto& rig = character.Get<IKRigRef>();
        const float speed = character.Get<Aim>().AimSpeedCoefficient;
        const float weight = rig.spineConstraint->Weight();
        // At a speed of 1 and a frame of 0.02 s, a weight of 0.5 becomes 0.53.
        SetWeight(character, weight < kFullWeight ? Approach(weight, 1.0f, speed * kRaiseRate) : 1);
        rig.bodyTarget->SetPosition(
            Approach(rig.bodyTarget->Position(), target + kUp * kTargetHeight, speed * kTrackRate));
    }

    void AdjustStance(Entity character, float distance) const override {
        const auto& rig = character.Get<IKRigRef>();
        // A distance of exactly 10 already counts as far. Only the goal jumps at that border; the
        // offset itself is eased towards it.
        const Vec3 offset = distance < kCloseDistance ? rig.closeOffset : rig.farOffset;
        rig.spineConstraint->SetOffset(Approach(rig.spineConstraint->Offset(), offset, kStanceRate));
    }

    // The constraint and the animator layer must carry the same weight, so both are written here
    // and nowhere else in this class.
    static void SetWeight(Entity character, float weight) {
        character.Get<IKRigRef>().spineConstraint->SetWeight(weight);
        character.Get<AnimatorRef>().instance->SetLayerWeight(kAimLayer, weight);
    }
};
KR_SYSTEM(CharacterIKRigAimSystem);

// These characters turn and earn AimedOnTarget by the same ray, only without any bending. Leaving
// out IKRigRef keeps the two aim systems from handling one character twice in a frame.
class CharacterWithoutIKRigAimSystem final : public AimSystem {
    Filter<Aiming<>, Without<IKRigRef, Die>> _characters{*this};

    void Tick() override { AimAll(_characters); }
};
KR_SYSTEM(CharacterWithoutIKRigAimSystem);

/// Leans a shoulder in while a character stands at an entry point that asks for it.
class CharacterTacticsAnimationsSystem final : public GameSystem {
    static constexpr float kStandingPace = 0.1f;  // of its running speed
    static constexpr float kLeanRate = 5;         // per second

    Filter<With<TacticIKRigRef, Movement, IsVisible, Init>> _characters{*this};

    void Tick() override {
        for (Entity character : _characters) {
            const auto& rig = character.Get<TacticIKRigRef>();
            RotationConstraint& lean = *rig.BodyRotationConstraint;
            // Having no entry point and still moving both straighten the character up again.
            if (!character.Has<EntryTarget>() || character.Get<Movement>().StraightSmooth > kStandingPace) {
                lean.SetWeight(Approach(lean.Weight(), 0.0f, kLeanRate));
            } else if (const TacticType stance = StanceOf(character); stance != TacticType::Empty) {
                // The offset is set at once and only the weight eases in. Any stance other than
                // RightShoulder and Empty leans to the left.
                lean.SetOffset(stance == TacticType::RightShoulder ? rig.RightShoulderOffset : rig.LeftShoulderOffset);
                lean.SetWeight(Approach(lean.Weight(), 1.0f, kLeanRate));
            }
        }
    }

    // Empty also stands for a point that is gone or has no TacticalData; Tick then leaves the lean
    // as it is.
    TacticType StanceOf(Entity character) const {
        const auto point = TargetOf<EntryTarget>(character);
        return point && point->Has<TacticalData>() ? point->Get<TacticalData>().TacticType : TacticType::Empty;
    }
};
KR_SYSTEM(CharacterTacticsAnimationsSystem);

/// Runs the attack animation, whose events fire the shots, only while the weapon is lined up.
class ControlAnimationAttackSystem final : public GameSystem {
    Filter<With<AnimatorRef, AnimationDrivenShooting, Character, Init, Spawned>> _shooters{*this};

    void Tick() override {
        for (Entity shooter : _shooters) {
            // Written every frame for each shooter, so a change of the tag needs no event to take
            // effect.
            shooter.Get<AnimatorRef>().instance->SetFloat(AnimatorHashStrings::AttackSpeed,
                                                          shooter.Has<AimedOnTarget>() ? 1 : 0);
        }
    }
};
KR_SYSTEM(ControlAnimationAttackSystem);

/// Spares the work of animating and drawing a character that is out of view.
class CharacterWorkGraphicOnChangeVisibilitySystem final : public GameSystem {
    // The dead are left out because DeathSystem has switched their rig off, and often their
    // animator, and a change of visibility would switch them on again.
    Filter<With<VisibilityChangeEvent, Character, RendererRef, AnimatorRef, Init>, Without<Die>> _changed{*this};

    void Tick() override {
        for (Entity character : _changed) {
            const bool visible = character.Has<IsVisible>();
            if (!character.Has<IgnoreAnimatorVisibility>()) SwitchFigure(character, visible);
            // Done even for those that ignore visibility. Losing the target also lets
            // HealthRefillSystem heal the character once its delay is over.
            if (!visible) character.Delete<AttackTarget>();
        }
    }

    static void SwitchFigure(Entity character, bool on) {
        // Such a character stays undrawn even when visible, yet its rig builder still follows
        // `on`.
        const bool waitsInClosedArea = character.Has<AttentionSignLink>();
        ShowFigure(character, on && !waitsInClosedArea);
        const auto* rig = character.TryGet<IKRigRef>();
        if (rig && rig->rigBuilder) rig->rigBuilder->SetEnabled(on);
    }
};
KR_SYSTEM(CharacterWorkGraphicOnChangeVisibilitySystem);

}  // namespace game
