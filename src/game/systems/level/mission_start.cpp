#include "game/ids/events.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/services/level/factories.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/systems/game_system.h"
#include "game/systems/level/mission_systems.h"

namespace game {

/// Replaces the last mission's level entity with one that carries the selected level's modifiers.
class InitLevelSystem final : public GameSystem {
    Filter<With<LevelController>> _previous{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRLevelStatsService> _stats{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        for (Entity previous : _previous) previous.Destroy();

        const KRLevel selected = _levels->GetSelectedKRLevel();
        const Entity level = GetWorld().Create(LevelController{selected});
        for (const auto* modify : _levels->GetLevelModify(selected)) LevelModifyFactoryService::Attach(level, modify);
        _levels->SetLevelComplete(false);
        _stats->SetAlarmExpired(false);
    }
};
KR_SYSTEM(InitLevelSystem);

/// Sets the objective: every mission item that the level holds at its start.
class InitMissionItemsSystem final : public GameSystem {
    Filter<With<MissionItem, Pickup, Spawned>> _items{*this};
    Filter<With<MissionItemController>> _objectives{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        if (_objectives.IsEmpty()) GetWorld().Create(MissionItemController{});
        for (Entity objective : _objectives) {
            objective.Delete<MissionItemCompleted>();
            objective.Set(MissionItemController{.NeededItemsCount = _items.Count()});
            Broadcast(KREvents::Game__MissionItemChanged, 0, _items.Count());
        }
    }
};
KR_SYSTEM(InitMissionItemsSystem);

/// Counts the loot cases that are part of the scene. The flow clears the count between missions.
class InitLootCasesCountSystem final : public GameSystem {
    Filter<With<LootCase>, Without<Spawned>> _cases{*this};
    KRInject<IKRLevelStatsService> _stats{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        _stats->SetStartCountOfLootCases(_stats->GetStartCountOfLootCases() + _cases.Count());
    }
};
KR_SYSTEM(InitLootCasesCountSystem);

/// Gives the mission an empty key ring.
class InitLevelItemsDataSystem final : public GameSystem {
    void Tick() override {
        if (HasEventCallback(KREvents::Game__StartMission)) GetWorld().Create(CollectedItemsData{});
    }
};
KR_SYSTEM(InitLevelItemsDataSystem);

}  // namespace game
