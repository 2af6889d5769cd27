/*
 * Takes a mine from laid to exploded in three steps, each recognised by the components on it. A
 * spawned mine gets an active trigger; CanInteract then arms it with MineActivated and a delay.
 * When MineActivated is there and the delay is not, the mine is due and blows up.
 */
#include "game/model/battle/hazards.h"
#include "game/model/boss/actions.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/zones.h"
#include "game/model/parameters/parameters.h"
#include "game/model/spawning/spawn_points.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/hazard_systems.h"
#include "korvane/physics/trigger_casts.h"

namespace game {

class InitMineSystem final : public BattleSystem {
    Filter<With<Mine, Spawned>, Without<Init>> _laid{*this};

    void Tick() override {
        for (Entity mine : _laid) mine.GetOrAdd<KRTrigger3D_Active>();
    }
};
KR_SYSTEM(InitMineSystem);

/// Lights the fuse once somebody has stood on the mine long enough. Stepping off does not put it out.
class MineStartActivateHandlerSystem final : public BattleSystem {
    Filter<With<Mine, CanInteract, MineVFXGraphic, Spawned>, Without<MineActivated, MineActivateDelay>> _trodden{*this};

    void Tick() override {
        for (Entity mine : _trodden) {
            // The mark and the timer have to be set together. A mine with MineActivated but no
            // MineActivateDelay counts as due and would explode without any warning.
            mine.Add<MineActivated>();
            StartTimer<MineActivateDelay>(mine, mine.Get<Mine>().ActivateTime);
            // The graphic is the warning: it stays on until the explosion system switches it off.
            mine.Get<MineVFXGraphic>().Graphic->SetActive(true);
        }
    }
};
KR_SYSTEM(MineStartActivateHandlerSystem);

/// The point that laid the mine may then lay another.
class MineExplosionHandlerSystem final : public BattleSystem {
    Filter<With<Mine, Damage, MineActivated, MineVFXGraphic, Spawned>,
           Without<MineActivateDelay, DestroyImmediateSelfRequest>>
        _due{*this};

    void Tick() override {
        for (Entity mine : _due) {
            mine.Get<MineVFXGraphic>().Graphic->SetActive(false);
            SpawnBlast(mine.Get<Mine>().ExplosionPrefab, PositionOf(mine), mine);
            // A mine need not come from a spawn point, and the point may be gone by now. In both
            // cases nothing is released.
            const auto* origin = mine.TryGet<SpawnOwner>();
            if (const auto point = origin ? Unpack(origin->OwnerPackedEntity) : std::nullopt)
                point->GetOrAdd<CanWork>();
            mine.Delete<KRTrigger3D_Active>();
            // The filter excludes this request, so the mine cannot explode again while it waits to
            // be destroyed.
            mine.Add<DestroyImmediateSelfRequest>();
        }
    }
};
KR_SYSTEM(MineExplosionHandlerSystem);

}  // namespace game
