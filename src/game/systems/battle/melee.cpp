/*
 * Runs melee combat from the weapon's link to the wound. A fighter and its weapon are separate
 * entities: the fighter finds the weapon through MeleeWeaponLink, and the weapon carries the
 * damage, the trigger and the list of those already struck. Reach fades in the attack layer,
 * requests on the fighter open and close the trigger, and contacts of an open trigger become
 * damage. Closing the window also empties the list, which readies the weapon for its next swing.
 */
#include "game/model/battle/melee.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/vfx.h"
#include "game/model/movement/movement.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/melee_systems.h"
#include "game/systems/battle/requests.h"
#include "korvane/core/extensions.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

/// Links each weapon to its owner, at a mission's start or when its pool makes it later.
/// The weapon hurts as hard as its owner does at that moment.
class InitMeleeWeaponSystem final : public BattleSystem {
    Filter<With<WeaponOwnerLink, HitResult>> _weapons{*this};

    void Tick() override {
        const bool missionStarts = HasEventCallback(KREvents::Game__StartMission);
        for (Entity weapon : _weapons) {
            const auto owner = EntityOf(*weapon.Get<WeaponOwnerLink>().owner);
            // Outside a mission's start, an owner that already has a link is left alone, so the
            // damage is not copied again on every tick. At the start all weapons whose owner
            // resolves are linked afresh and take its current damage.
            if (!owner || (!missionStarts && owner->Has<MeleeWeaponLink>())) continue;
            owner->Set(MeleeWeaponLink{weapon.Pack()});
            weapon.GetOrAdd<Damage>().value = owner->Get<Damage>().value;
        }
    }
};
KR_SYSTEM(InitMeleeWeaponSystem);

/// Fades the attack layer in while a target is within reach. That layer's events open and close the hit window.
class CharacterMeleeHitSystem final : public BattleSystem {
    static constexpr int kAttackLayer = 1;
    static constexpr float kFadeRate = 3;  // per second
    static constexpr float kTurnRate = 8;

    Filter<With<Character, MeleeWeaponLink, FindTargetRange, AnimatorRef, AttackSpeed, TagRef, Range, Spawned, Init,
                IsVisible>,
           Without<WeaponSettings, WeaponGraphic>>
        _fighters{*this};

    void Tick() override {
        for (Entity fighter : _fighters) {
            Animator& animator = *fighter.Get<AnimatorRef>().instance;
            const auto target = TargetInReach(fighter);
            // The weight moves by a share of the distance that is left, so it rises fast and then
            // settles. At 0.02 s per tick the share is 0.06: from 0 it goes to 0.06, then to
            // 0.1164.
            const float weight = animator.GetLayerWeight(kAttackLayer);
            animator.SetLayerWeight(kAttackLayer,
                                    LerpUnclamped(weight, target ? 1.0f : 0.0f, Time::Delta() * kFadeRate));
            // With no target the layer still fades out above, while the animator's speed and the
            // look direction keep their last values.
            if (!target) continue;

            // The value works as a duration, not a rate: 2 sends 0.5 to the animator, and 0.5
            // sends 2.
            animator.SetFloat(AnimatorHashStrings::AttackSpeed, 1 / fighter.Get<AttackSpeed>().value);
            auto& look = fighter.GetOrAdd<LookAtDirection>();
            look.Direction = PositionOf(*target) - PositionOf(fighter);
            look.AccelerationRotation = kTurnRate;
        }
    }

    // Gives nothing when either side is dead, so the attack layer fades out over a corpse as well.
    // Height does not count towards the reach.
    std::optional<Entity> TargetInReach(Entity fighter) const {
        const auto target = TargetOf<AttackTarget>(fighter);
        if (!target || fighter.Has<Die>() || target->Has<Die>()) return std::nullopt;
        return DistanceXZ(PositionOf(fighter), PositionOf(*target)) <= fighter.Get<Range>().value ? target
                                                                                                  : std::nullopt;
    }
};
KR_SYSTEM(CharacterMeleeHitSystem);

/// The hit window is the weapon's active trigger.
class ChangeHitAvailableStatusSystem final : public BattleSystem {
    Filter<With<MeleeWeaponLink, IsVisible, Init>, Without<DeathGraphicTimer>> _fighters{*this};
    Filter<With<MeleeWeaponLink>, Without<Spawned>> _pooled{*this};

    void Tick() override {
        for (Entity fighter : _fighters) {
            // Closing is tested first, so it wins when both requests arrive in the same tick, and
            // a dead fighter cannot open the window.
            if (fighter.Has<Die>() || fighter.Has<ChangeHitNonAvailableStatusRequest>()) {
                CloseWindow(fighter);
            } else if (fighter.Has<ChangeHitAvailableStatusRequest>()) {
                if (const auto weapon = WeaponOf(fighter)) weapon->GetOrAdd<KRTrigger3D_Active>();
            }
        }
        // Or one that was despawned in mid-swing would go on hurting from its pool.
        for (Entity fighter : _pooled) CloseWindow(fighter);
    }

    // Forgetting the victims belongs with closing the trigger. If the list stayed, the next swing
    // would pass through everybody the last one had hurt.
    void CloseWindow(Entity fighter) const {
        const auto weapon = WeaponOf(fighter);
        if (!weapon) return;
        weapon->Delete<KRTrigger3D_Active>();
        weapon->Get<HitResult>().HittedEntities.Clear();
    }

    // Empty when the weapon no longer exists, though the fighter may still hold the link. Callers
    // have to check.
    std::optional<Entity> WeaponOf(Entity fighter) const {
        return Unpack(fighter.Get<MeleeWeaponLink>().PackedMeleeWeapon);
    }
};
KR_SYSTEM(ChangeHitAvailableStatusSystem);

/// A swing hurts each victim once. Any contact is heard.
class MeleeWeaponContactSystem final : public BattleSystem {
    Filter<With<HitResult, KRTrigger3D_Active, KRTrigger3D_Enter>> _weapons{*this};

    void Tick() override {
        for (Entity weapon : _weapons) {
            for (PackedEntity contact : weapon.Get<KRTrigger3D_Enter>().Other) {
                // A contact may have been destroyed since it was recorded; then it no longer
                // unpacks and is skipped.
                if (const auto victim = Unpack(contact)) Strike(weapon, *victim);
            }
            // Once per weapon and tick, however many contacts there were and even if none of them
            // was hurt.
            PlaySound(KRTags::Audio__MeleeWeaponHit);
        }
    }

    void Strike(Entity weapon, Entity victim) const {
        const auto* health = victim.TryGet<Health>();
        if (victim.Has<Die>() || !health || health->value <= 0) return;
        // Add fails for a victim that this swing has already struck, which is what limits it to
        // one wound. The victim is listed even when the weapon has no Damage.
        if (!weapon.Get<HitResult>().HittedEntities.Add(victim.Pack()) || !weapon.Has<Damage>()) return;
        // The wound is placed at the point of the victim's bounds nearest to the weapon, not at
        // the victim's own position.
        const Bounds body = victim.Get<ColliderRef>().instance->WorldBounds();
        Hurt(victim, weapon.Get<Damage>().value, body.ClosestPoint(PositionOf(weapon)));
    }
};
KR_SYSTEM(MeleeWeaponContactSystem);

/// Shows where a fist or a foot lands.
class BoneTriggerSystem final : public BattleSystem {
    Filter<With<BoneTrigger, KRTrigger3D_Active, KRTrigger3D_Enter, VFXOnRequest>> _bones{*this};

    void Tick() override {
        // One request per bone and tick, however many things it touched.
        for (Entity bone : _bones) RequestVFX(bone, bone.Get<VFXOnRequest>().spawnDatas);
    }
};
KR_SYSTEM(BoneTriggerSystem);

}  // namespace game
