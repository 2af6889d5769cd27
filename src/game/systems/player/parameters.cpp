/*
 * Works out the player's parameter values and adjusts them for special cases.
 * ParameterBuildingSystem decides when: it calls Build for players still without Init, and Rebuild
 * for the others after a spawn or gear event. InitPlayerParametersSystem resets and sums the
 * values, then PostInitPlayerParametersSystem scales the damage, so it must run second within the
 * same tick. The boss ranges and the health after an upgrade are set by two systems outside this
 * scheme.
 */
#include "game/model/parameters/parameters.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/services/level/factories.h"
#include "game/services/level/level_service.h"
#include "game/services/level/player_service.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/energy_drink_bonus.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/any_event.h"
#include "game/systems/game_system.h"
#include "game/systems/player/player_systems.h"

namespace game {
namespace {

/// One step of building the player's parameters: when it spawns, and afresh whenever its gear changes.
class ParameterBuildingSystem : public GameSystem {
    // Players with Permanent are in neither filter, so their parameters are left as they are.
    Filter<With<Player, Spawned>, Without<Init, Permanent>> _arrivals{*this};
    Filter<With<Player, Spawned, Init>, Without<Permanent>> _players{*this};

    virtual void Build(Entity player) const = 0;
    virtual void Rebuild(Entity player) const { Build(player); }

    void Tick() final {
        // This runs before the event check and repeats on each tick until Init arrives, so
        // building twice must give the same values as building once.
        for (Entity player : _arrivals) Build(player);
        if (!HasAnyEventCallback(GetWorld(), {KREvents::Game__SpawnPlayer, KREvents::Game__StuffChanged,
                                              KREvents::Game__StuffUpgraded, KREvents::Game__BonusStuffChanged})) {
            return;
        }
        for (Entity player : _players) Rebuild(player);
    }
};

}  // namespace

/// Sums the player's own parameters and those of its gear.
class InitPlayerParametersSystem final : public ParameterBuildingSystem {
    using Factory = ParametersFactoryService;

    KRInject<PlayerService> _player{*this};
    KRInject<KRStuffService> _gear{*this};
    KRInject<KRBonusStuffService> _bonusGear{*this};
    KRInject<RewardService> _rewards{*this};

    void Build(Entity player) const override {
        const std::vector<const IParameter*> own = _player->GetParameters();
        for (const IParameter* parameter : own) Factory::ResetParameter(player, parameter);
        // Every reset has to come before the first attach, because attaching adds up. With 100
        // health of its own and 20 from gear the player gets 120, and a second pass without resets
        // would make it 240. GetAllParameters is used instead of the equipped ones so that gear
        // just taken off leaves nothing behind.
        for (const IParameter* parameter : _gear->GetAllParameters()) Factory::ResetParameter(player, parameter);

        for (const IParameter* parameter : own) Factory::AttachParameter(player, parameter, 0);
        for (const auto& [group, worn] : _gear->GetEquippedParameters()) {
            // The bonus service is handed what the group wears and returns the parameters that
            // count, so it has the last word for each group.
            for (const auto& [parameter, level] : _bonusGear->GetEquippedParameters(group, worn)) {
                Factory::AttachParameter(player, parameter, level);
            }
        }
    }

    void Rebuild(Entity player) const override {
        RemoveEnergyDrinkBonus(player, *_rewards);  // put back on the fresh values by the drink itself
        Build(player);
        // Requested after Build, so that the bar is updated from the new values.
        Raise<UpdateHealthBarRequest>(player.Pack());
    }
};
KR_SYSTEM(InitPlayerParametersSystem);

/// Damage was built afresh earlier in the frame, so the multiplier never compounds.
class PostInitPlayerParametersSystem final : public ParameterBuildingSystem {
    void Build(Entity player) const override {
        if (const auto* multiplier = player.TryGet<DamageMultiplier>()) {
            // The multiplier is a percentage on top of the base: 100 gives 1 + 100 / 100 = 2 and
            // doubles the damage, while 0 leaves it unchanged. A player with DamageMultiplier must
            // also have Damage.
            player.Get<Damage>().value *= 1 + multiplier->value / 100;
        }
    }
};
KR_SYSTEM(PostInitPlayerParametersSystem);

/// Lets the squad reach across a boss's arena.
class InitCharacterParametersForBossSystem final : public GameSystem {
    static constexpr float kArenaRange = 50;  // metres

    Filter<With<Character, Spawned, Range, FindTargetRange>, Without<Enemy, Init, InitDelayTimer>> _arrivals{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        for (Entity character : _arrivals) {
            // The answer is the same for every arrival, so the first refusal ends the whole tick.
            // The service is not asked when nobody has arrived.
            if (!_levels->HasModifySelected(KRTags::Level_Modify__Boss)) return;
            // Both ranges are overwritten, so one that was longer than 50 shrinks to it.
            character.Get<Range>().value = kArenaRange;
            character.Get<FindTargetRange>().radius = kArenaRange;
        }
    }
};
KR_SYSTEM(InitCharacterParametersForBossSystem);

/// Gives an upgraded player its own full health, without that of its gear.
class UpgradePlayerHandlerSystem final : public GameSystem {
    Filter<With<Player, Character, Health, Init>> _players{*this};
    KRInject<PlayerService> _player{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__PlayerUpgraded)) return;
        for (Entity player : _players) {
            auto& health = player.Get<Health>();
            health.value = health.maxValue = _player->GetParameterValue(KRTags::Parameters__Health);
            // This also replaces the value of a heal that was still pending, which costs nothing
            // because health is already at its maximum.
            player.GetOrAdd<HealSelfRequest>().Value = 0;  // Refreshes the bar.
        }
    }
};
KR_SYSTEM(UpgradePlayerHandlerSystem);

}  // namespace game
