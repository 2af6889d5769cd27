#include "game/ids/events.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/camera/focus.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/model/player/player.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/squad/squad.h"
#include "game/services/level/player_service.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/game_system.h"
#include "game/systems/level/mission_systems.h"
#include "game/systems/waves/wave_timers.h"

namespace game {
namespace {

/// Also cuts short a delay that is running. The objects go at the end of the next frame.
void Despawn(EntitySet entities) {
    for (Entity entity : entities) entity.GetOrAdd<DestroySelfRequest>().Delay = 0;
}

}  // namespace

/// Takes the player away and remembers the place, for a revive.
class ForceDespawnPlayerSystem final : public GameSystem {
    Filter<With<Player, Character, Spawned>, Without<Permanent>> _players{*this};
    KRInject<PlayerService> _playerService{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__DespawnPlayer)) return;
        Despawn(_players);
        for (Entity player : _players) _playerService->SaveLastPlayerPosition(PositionOf(player));
    }
};
KR_SYSTEM(ForceDespawnPlayerSystem);

class ForceDespawnComradesSystem final : public GameSystem {
    Filter<With<Comrade, Character, Spawned>, Without<Permanent>> _comrades{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__DespawnComrades)) Despawn(_comrades);
    }
};
KR_SYSTEM(ForceDespawnComradesSystem);

/// Keeps the gear and blueprints that were left lying, for a chest of a later level to offer.
class CalculateUncollectedStuffsSystem final : public GameSystem {
    /// What is still flying to the player has been credited already.
    using Lying = Without<DestroyImmediateSelfRequest, Pickupped>;

    Filter<With<StuffRef, Spawned, Init>, Lying> _gear{*this};
    Filter<With<TemporaryItem, BlueprintGraphicData, Spawned, Init>, Lying> _blueprints{*this};
    KRInject<KRStuffService> _stuffs{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__DespawnEntities)) return;
        for (Entity gear : _gear) _stuffs->AddTempStuff({gear.Get<StuffRef>().Stuff, gear.Get<RarityRef>().Rarity});
        for (Entity blueprint : _blueprints) _stuffs->AddTempBlueprint(blueprint.Get<TemporaryItem>().ItemTag, 1);
    }
};
KR_SYSTEM(CalculateUncollectedStuffsSystem);

class ForceDespawnSystem final : public GameSystem {
    Filter<With<Spawned>, Without<Permanent>> _spawned{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__DespawnEntities)) Despawn(_spawned);
    }
};
KR_SYSTEM(ForceDespawnSystem);

/// Ends whatever the mission had running, so that none of it reaches the next one.
class ForceStopGlobalLevelLogicSystem final : public GameSystem {
    Filter<With<WavesProgression>> _waves{*this};
    Filter<With<TrackableWaveTimer>> _waveTimers{*this};
    Filter<With<EnergyDrinkRewardProgression>> _energyDrinks{*this};
    KRInject<TrackableTimersService> _timers{*this};
    KRInject<KRBonusStuffService> _bonusStuffs{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__FinishLevel)) return;
        StopWaves();
        StopBoss();
        StopRewards();
        DestroyAll<CollectedItemsData>();
        DestroyAll<FocusOnCameraTargetTag>();
        _bonusStuffs->UnequipAll();
    }

    void StopWaves() const {
        for (Entity waves : _waves) DestroyProgression(waves, *_timers);
        DestroyAll<StartFinalWaveRequest>();
        for (Entity carrier : _waveTimers) {
            auto& timer = carrier.Get<TrackableWaveTimer>();
            timer.IsPaused = false;
            timer.IsCanceled = true;
        }
    }

    /// Also what is still on its way to the boss, which its next spawn would otherwise receive.
    void StopBoss() const {
        DestroyAll<BossFightProgression>();
        DestroyAll<ActivateBossRequest>();
        DestroyAll<EmergenceBossRequest>();
        DestroyAll<DisappearRequest>();
        DestroyAll<AppearRequest>();
        DestroyAll<LockInputTimer>();
    }

    void StopRewards() const {
        DestroyAll<GoldWeaponRewardProgression>();
        for (Entity drink : _energyDrinks) {
            drink.Destroy();
            Raise<DeactivateEnergyDrinkRequest>();
        }
        DestroyAll<RecoverHealthRewardProgression>();
    }

    template <class Record>
    void DestroyAll() const {
        for (Entity record : GetWorld().Query<With<Record>>()) record.Destroy();
    }
};
KR_SYSTEM(ForceStopGlobalLevelLogicSystem);

}  // namespace game
