/*
 * Action tasks that bring a level in, clear it away and set its music. Loading and unloading
 * finish in callbacks from the scenes service, so those actions stay open until the scene work is
 * done; the others call one service and end at once. Unloading also wipes the level data,
 * statistics and kill counts, so whatever reports or credits the mission from them has to run
 * before it.
 */
#include "game/flow/level_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/core/audio_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/boss_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/level/player_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/graph_tasks/graph_task.h"
#include "korvane/pools/pools_service.h"
#include "korvane/scenes/scenes_service.h"

namespace game {
namespace {

/// Loads the selected level as the active scene.
class LoadLevelActionTask final : public KRActionTask {
    KRInject<IKRScenesService> _scenes{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<TechService> _tech{*this};

    void OnExecute() override {
        const auto onLoaded = [this](SceneHandle) {
            // Counted only once the scene has loaded, and before the action ends, so a start
            // report that follows already includes this level.
            _tech->AddLevelCount();
            EndAction();
        };
        // The callback captures this task, so it is passed together with the run's scope. The
        // action ends there and not on return from this call.
        _scenes->LoadScene(_levels->GetLevelScene(_levels->GetSelectedKRLevel()), true, {RunScope(), onLoaded});
    }
};

/// Takes every pooled object back, forgets the running mission and unloads the active scene.
class UnloadLevelActionTask final : public KRActionTask {
    KRInject<IKRScenesService> _scenes{*this};
    KRInject<IKRPoolsService> _pools{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRLevelStatsService> _levelStats{*this};
    KRInject<EnemyService> _enemies{*this};

    void OnExecute() override {
        // Pooled objects go back to their pools before the scene is unloaded, while the level is
        // still there.
        _pools->DespawnAll();
        _levels->ResetLevelData();
        _levelStats->ResetLevelData();
        // The finish event reads these kill counts, so sending it after this point would report
        // none of the mission's kills.
        _enemies->ResetKilledCount();

        const std::optional<KRScene> level = _scenes->GetActiveScene();
        // With no active scene there is no unload to call back, so the action must end here or the
        // flow would stay stuck on it. The resets above have been done either way.
        if (!level) return EndAction();
        _scenes->UnloadScene(*level, {RunScope(), [this] { EndAction(); }});
    }
};

/// Without it the next player would appear where the last one was revived.
class ResetPlayerPositionActionTask final : public KRActionTask {
    KRInject<PlayerService> _player{*this};

    void OnExecute() override {
        _player->ResetLastPlayerPosition();
        EndAction();
    }
};

// Sets the level's loot box count back to zero, so that one mission's count does not carry over
// into the next.
class ResetLootBoxCountInLevelActionTask final : public KRActionTask {
    KRInject<LootBoxService> _lootBoxes{*this};

    void OnExecute() override {
        _lootBoxes->SetLootBoxInLevel(0);
        EndAction();
    }
};

/// Drops the mission's loot, credited or not.
class ResetTemporaryItemsActionTask final : public KRActionTask {
    KRInject<TemporaryItemService> _temporaryItems{*this};

    void OnExecute() override {
        _temporaryItems->Reset();
        EndAction();
    }
};

// The track is a parameter, so one task type serves any music tag that the graph supplies.
class PlayMusicActionTask final : public KRActionTask {
    KRInject<IAudioService> _audio{*this};
    Parameter<KRTag> _music;
    KR_FIELDS(Required(_music));

    void OnExecute() override {
        _audio->PlayMusic(_music.Get());
        EndAction();
    }
};

/// Loops the fight music of the boss that the level introduces.
class PlayBossFightMusicActionTask final : public KRActionTask {
    KRInject<IAudioService> _audio{*this};
    KRInject<BossService> _bosses{*this};

    void OnExecute() override {
        const KRTag boss = _bosses->GetCurrentBossTag();
        // With no current boss the music is left as it is, and the action still ends as a success,
        // so the graph needs no branch for ordinary levels.
        if (boss.IsSet()) _audio->PlayMusic(_bosses->GetBossFightMusicTag(boss));
        EndAction();
    }
};

}  // namespace

void RegisterLevelTasks(TypeRegistry& types) {
    types.Add<LoadLevelActionTask, UnloadLevelActionTask, ResetPlayerPositionActionTask,
              ResetLootBoxCountInLevelActionTask, ResetTemporaryItemsActionTask, PlayMusicActionTask,
              PlayBossFightMusicActionTask>();
}

}  // namespace game
