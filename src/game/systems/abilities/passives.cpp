/*
 * Writes percentage bonuses from passive abilities into character parameters, and shortens bomb
 * timers at mission start. The bonus system answers update requests by running small functions
 * over the holders of an ability or over the comrades. No base value is kept, so bonuses from
 * several holders or requests compound, and their order matters where results are cut to whole
 * points.
 */
#include "game/model/abilities/passives.h"

#include <cmath>

#include "game/ids/events.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/shooting.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/parameters/parameters.h"
#include "game/model/squad/squad.h"
#include "game/systems/abilities/passive_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

// A value of 8 cut by 25 percent becomes 6.
void Cut(float& value, float percent) { value *= 1 - percent * 0.01f; }

template <class Parameter>
void Boost(Entity character, float percent) {
    if (auto* parameter = character.TryGet<Parameter>()) parameter->value += parameter->value * percent * 0.01f;
}

/// By whole points.
void BoostHealth(Entity character, float percent) {
    auto* health = character.TryGet<Health>();
    if (!health) return;
    // Current and maximum health are truncated separately: at 10 percent, 55 of 75 gains 5 and 7
    // and becomes 60 of 82.
    health->value += std::trunc(health->value * percent * 0.01f);
    health->maxValue += std::trunc(health->maxValue * percent * 0.01f);
    character.GetWorld().Create(UpdateHealthBarRequest{{character.Pack()}});
}

// The stored value is treated as the time between shots, so faster fire means a smaller number:
// 0.5 cut by 20 percent is 0.4.
void QuickenFire(Entity character, float percent) {
    if (auto* interval = character.TryGet<RateOfFire>()) Cut(interval->value, percent);
}

}  // namespace

/// Every request applies every bonus once more, to the values as they are.
class UpdateAbilitiesStaticDataSystem final : public GameSystem {
    using Bonus = void (*)(Entity character, float percent);

    Filter<With<UpdateAbilitiesStaticDataRequest>> _requests{*this};
    Filter<With<Comrade>> _comrades{*this};
    Filter<With<MobilityFireAbilityData>> _mobile{*this};

    void Tick() override {
        // Only the number of requests counts; their content is not read.
        for (int request = 0; request < _requests.Count(); ++request) {
            GiveHolders<IncreaseHealthAbilityData>(BoostHealth);
            GiveComrades<IncreaseHealthComradeAbilityData>(BoostHealth);
            GiveHolders<IncreaseDamageAbilityData>(Boost<Damage>);
            GiveComrades<IncreaseDamageComradeAbilityData>(Boost<Damage>);
            GiveHolders<IncreaseSpeedAbilityData>(Boost<MoveSpeed>);
            GiveHolders<IncreaseRateOfFireAbilityData>(QuickenFire);
            GiveComrades<IncreaseRateOfFireComradeAbilityData>(QuickenFire);
            // A marker without an amount, so unlike the bonuses it does not grow when requests
            // repeat.
            for (Entity holder : _mobile) holder.GetOrAdd<MobilityFireAvailable>();
        }
    }

    template <class Ability>
    void GiveHolders(Bonus bonus) const {
        for (const Entity holder : GetWorld().Query<With<Ability>>()) bonus(holder, holder.Get<Ability>().Percent);
    }

    template <class Ability>
    void GiveComrades(Bonus bonus) const {
        // Each holder gives its own bonus to each comrade: two holders with 10 percent raise 100
        // to 110 and then to 121.
        for (const Entity holder : GetWorld().Query<With<Ability>>()) {
            for (Entity comrade : _comrades) bonus(comrade, holder.Get<Ability>().Percent);
        }
    }
};
KR_SYSTEM(UpdateAbilitiesStaticDataSystem);

/// Shortens the bombs that are there when the mission starts, once for each holder.
class ApplyDefuseBombAbilitySystem final : public GameSystem {
    Filter<With<DefuseBombAbilityData, Spawned>> _holders{*this};
    Filter<With<Bomb, Pickup, Spawned>> _bombs{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        for (Entity holder : _holders) {
            // Two holders with 20 percent bring a time of 10 down to 8 and then to 6.4.
            for (Entity bomb : _bombs) Cut(bomb.Get<Pickup>().Time, holder.Get<DefuseBombAbilityData>().Percent);
        }
    }
};
KR_SYSTEM(ApplyDefuseBombAbilitySystem);

}  // namespace game
