/*
 * Applies the equipped gear to the characters in the level: the weapon in hand, the visible parts
 * and the abilities. The systems wait for spawn or gear events and then read the gear services
 * afresh, so they hold no copy that could go stale. WornGearSystem gives the weapon and the
 * visible parts one shared rule for what a slot holds, which keeps the two in agreement. Abilities
 * come straight from KRStuffService.
 */
#include "game/ids/events.h"
#include "game/ids/stuffs_groups.h"
#include "game/model/abilities/passives.h"
#include "game/model/battle/death.h"
#include "game/model/squad/squad.h"
#include "game/services/level/factories.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/any_event.h"
#include "game/systems/battle/character_set_up.h"
#include "game/systems/player/player_systems.h"

namespace game {
namespace {

/// A system that follows what the player wears.
class WornGearSystem : public ArmedSetUpSystem {
protected:
    bool GearHasChanged() const {
        return HasAnyEventCallback(
            GetWorld(), {KREvents::Game__SpawnPlayer, KREvents::Game__StuffChanged, KREvents::Game__BonusStuffChanged});
    }

    /// Bonus gear comes before the player's own. Absent for an empty slot.
    KRStuff WornIn(const KRStuffsGroup& group) const {
        // If the bonus service fills the slot, the player's own piece is not even looked up.
        if (_bonusGear->IsEquipped(group)) return _bonusGear->GetEquipped(group);
        const auto copy = _gear->GetEquippedStuff(group);
        // A missing copy and one that does not exist both give an unset KRStuff, so callers have
        // to test IsSet before they use the result.
        return copy && copy->Exists() ? copy->stuff : KRStuff();
    }

    KRInject<KRStuffService> _gear{*this};

private:
    KRInject<KRBonusStuffService> _bonusGear{*this};
};

}  // namespace

class SetPlayerWeaponSystem final : public WornGearSystem {
    Filter<With<Player, Character, WeaponContainer, Spawned>> _players{*this};

    void Tick() override {
        if (!GearHasChanged()) return;
        const KRStuff weapon = WornIn(KRStuffsGroups::Weapons);
        // Checked ahead of the loop, so an empty weapon slot fails even when no player matches the
        // filter.
        if (!weapon.IsSet()) Fail("No weapon is equipped");
        for (Entity player : _players) {
            const auto held = FindWeapon(player, weapon);
            if (!held) {
                Fail(
                    "The weapon '{}' that '{}' wears does not hang on it: give the 'held' of figures/player.json a "
                    "figure whose 'stuff' is '{}'",
                    weapon, ObjectOf(player).Name(), weapon);
            }
            // Dereferencing held relies on Fail not returning.
            TakeWeapon(player, *held);
        }
    }
};
KR_SYSTEM(SetPlayerWeaponSystem);

/// A figure carries a part for every piece of gear. This shows those that are worn.
class ChangePlayerStuffGraphicSystem final : public WornGearSystem {
    // Figures without Init are dressed on every tick, with no event needed. Those with Init wait
    // for a change, and no figure can match both filters.
    Filter<With<Player, CharacterVisual, Spawned>, Without<Init>> _arrivals{*this};
    Filter<With<Player, CharacterVisual, Spawned, Init>> _figures{*this};
    Filter<With<StuffRef, StuffVisual, ParentLink>> _parts{*this};

    void Tick() override {
        for (Entity figure : _arrivals) Dress(figure);
        if (!GearHasChanged()) return;
        for (Entity figure : _figures) Dress(figure);
    }

    void Dress(Entity figure) const {
        for (const KRStuffsGroup& group : _gear->GetStuffGroups()) {
            const KRStuff worn = WornIn(group);
            for (Entity part : _parts) {
                const auto& visual = part.Get<StuffVisual>();
                // The filter yields the parts of every figure in the world, so those of other
                // figures have to be skipped as well as those of other groups.
                if (visual.Group != group || !HangsOn(part, figure)) continue;
                // An empty slot shows the parts marked IsDefault. Once something is worn, only the
                // matching part is shown: with parts A, B and a default, wearing B hides both A
                // and the default.
                ObjectOf(part).SetActive(worn.IsSet() ? part.Get<StuffRef>().Stuff == worn : visual.IsDefault);
            }
        }
    }
};
KR_SYSTEM(ChangePlayerStuffGraphicSystem);

/// Gives the player the abilities of its gear, on top of those that it has. Speed goes to the comrades too, so that
/// they keep up.
class InitStuffAbilityDataSystem final : public GameSystem {
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};
    Filter<With<Comrade, Character, Spawned>, Without<Die>> _comrades{*this};
    KRInject<KRStuffService> _gear{*this};

    void Tick() override {
        // Spawning of the whole squad is among the events because comrades receive abilities here
        // too.
        if (!HasAnyEventCallback(GetWorld(), {KREvents::Game__StuffChanged, KREvents::Game__SpawnPlayer,
                                              KREvents::Game__SpawnAllPlayerUnits})) {
            return;
        }
        for (const IAbility* ability : _gear->GetEquippedStuffAbilities()) Grant(ability);
        // Raised after the loop, so that the request follows all the grants. It is raised even if
        // the gear has no abilities.
        Raise<UpdateAbilitiesStaticDataRequest>();
    }

    void Grant(const IAbility* ability) const {
        for (Entity player : _players) ParametersFactoryService::AttachAbility(player, ability);
        if (!ability || ability->AbilityComponentType() != ComponentType::Of<IncreaseSpeedAbilityData>()) return;
        for (Entity comrade : _comrades) ParametersFactoryService::AttachAbility(comrade, ability);
    }
};
KR_SYSTEM(InitStuffAbilityDataSystem);

}  // namespace game
