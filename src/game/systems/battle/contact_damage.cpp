/*
 * Turns contacts with triggers into hits. Victim sifts the contacts by tag, and Hurt raises a
 * DamageRequest for those that pass, so health itself is left to DamageSystem. Two systems act on
 * those who enter a trigger; the third acts on those who stay in it and paces itself with
 * DamageOnStayDelay.
 */
#include "game/model/battle/death.h"
#include "game/model/effects/sounds.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/hazard_systems.h"
#include "korvane/physics/contact_events.h"
#include "korvane/physics/trigger_casts.h"

namespace game {
namespace {

/// A trigger that picks its victims by their tags.
class ContactSystem : public BattleSystem {
protected:
    // Empty for a contact that no longer exists, is dead, has no TagRef or matches none of the
    // tags.
    std::optional<Entity> Victim(PackedEntity contact, const std::vector<KRTag>& tags) const {
        const auto victim = Unpack(contact);
        const auto* tagged = victim && !victim->Has<Die>() ? victim->TryGet<TagRef>() : nullptr;
        return tagged && HasTag(tags, tagged->tags) ? victim : std::nullopt;
    }

    /// Once for every rule that matches, wherever in the trigger the victim stands.
    void HurtAll(Entity hazard, const KRTrigger3DEvent& contacts, const std::vector<DamageCoefficient>& rules) const {
        // Matching rules do not merge: a Damage of 10 under rules of 1 and 0.5 raises two hits, of
        // 10 and 5.
        for (PackedEntity contact : contacts.Other) {
            for (const DamageCoefficient& rule : rules) {
                const auto victim = Victim(contact, rule.objectTags);
                if (victim) Hurt(*victim, hazard.Get<Damage>().value * rule.coefficient, PositionOf(hazard));
            }
        }
    }
};

}  // namespace

// Kills by damage rather than by setting Die, so Invulnerability and Lock still spare a victim in
// DamageSystem.
class KillOtherOnContactSystem final : public ContactSystem {
    Filter<With<KillOtherOnContact, KRTrigger3D_Active, KRTrigger3D_Enter, Spawned>> _hazards{*this};

    void Tick() override {
        for (Entity hazard : _hazards) {
            for (PackedEntity contact : hazard.Get<KRTrigger3D_Enter>().Other) {
                const auto victim = Victim(contact, hazard.Get<KillOtherOnContact>().otherTags);
                // A victim with 40 health gets a hit of 40. The 0 that is left is enough, as
                // HealthSystem only passes over those above 0.
                if (victim && victim->Has<Health>()) Hurt(*victim, victim->Get<Health>().value, PositionOf(hazard));
            }
        }
    }
};
KR_SYSTEM(KillOtherOnContactSystem);

/// An explosion hurts whoever enters it while its window is open.
class DamageOtherOnContactSystem final : public ContactSystem {
    Filter<With<DamageOnContact, Damage, KRTrigger3D_Active, KRTrigger3D_Enter, AudioOnAction, Spawned, TemporaryDamage,
                TemporaryDamageTimer>>
        _hazards{*this};

    void Tick() override {
        // Enter contacts are used, so staying inside does not hurt again.
        for (Entity hazard : _hazards)
            HurtAll(hazard, hazard.Get<KRTrigger3D_Enter>(), hazard.Get<DamageOnContact>().coefficients);
    }
};
KR_SYSTEM(DamageOtherOnContactSystem);

/// A burning or charged area hurts everyone in it together, at its own pace.
class DamageOtherOnStaySystem final : public ContactSystem {
    Filter<With<DamageOnStay, Damage, KRTrigger3D_Active, KRTrigger3D_Stay, AudioOnAction, Spawned>,
           Without<DamageOnStayDelay>>
        _areas{*this};

    void Tick() override {
        for (Entity area : _areas) {
            const auto& rules = area.Get<DamageOnStay>();
            HurtAll(area, area.Get<KRTrigger3D_Stay>(), rules.Coefficients);
            // One timer serves the whole area and starts even if nobody was hurt, so a newcomer
            // may wait up to a full delay. A DamageDelay of 0.5 gives about two strikes a second.
            StartTimer<DamageOnStayDelay>(area, rules.DamageDelay);
        }
    }
};
KR_SYSTEM(DamageOtherOnStaySystem);

}  // namespace game
