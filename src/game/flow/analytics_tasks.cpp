/*
 * Action tasks that collect a mission's figures from the level, save, enemy and deck services and
 * send each set as one analytics event. A shared base holds the common services and a send helper
 * that also ends the action, so each task gathers its data first and sends last. The start and
 * finish tasks are tied by a game-time parameter: the first writes it, the second subtracts it to
 * get the mission's length. The finish task also raises a saved counter, so running it changes
 * state as well as reporting.
 */
#include "game/flow/analytics_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/services/analytics/general_events.h"
#include "game/services/analytics/level_events.h"
#include "game/services/core/save_service.h"
#include "game/services/core/tech_service.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

// Base of the tasks below. It has no OnExecute of its own; each derived task builds its event
// there and hands it to Send.
class AnalyticsTask : public KRActionTask {
protected:
    // Ends the action as well as sending, so a derived OnExecute calls it once, as its final step,
    // and must not call EndAction itself.
    void Send(const KRCustomAnalyticsEvent& event) {
        _analytics->SendCustomAnalyticsEvent(event);
        EndAction();
    }

    // Number and name both follow the selected level, which need not be the level the campaign has
    // reached.
    int LevelNumber() const { return _levels->GetSelectedLevelIndex(); }
    std::string LevelName() const { return _levels->GetLevelNameByLevel(_levels->GetSelectedKRLevel()); }

    KRInject<IKRAnalyticsService> _analytics{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<TechService> _tech{*this};
};

/// Keeps the game time of the start in its parameter, for the finish to measure the mission.
class LevelStartAnalyticsEventActionTask final : public AnalyticsTask {
    Parameter<float> _startTime;
    KR_FIELDS(Required(_startTime));

    void OnExecute() override {
        // Must be stored before the mission runs, because the finish task reads the same kind of
        // parameter and has no other source for the start time.
        _startTime.Set(_tech->GetGameTime());
        Send(LevelStartAnalyticsEvent(LevelNumber(), LevelName(), _tech->GetLevelCount(), _tech->GetGameTime()));
    }
};

/// Counts the finished tries of each level. A custom state, such as a quit, stands for both the state and the cause.
class LevelFinishAnalyticsEventActionTask final : public AnalyticsTask {
    static constexpr std::string_view kTriesKey = "LevelTries_";

    KRInject<ISaveService> _saves{*this};
    KRInject<EnemyService> _enemies{*this};
    KRInject<IKRLevelStatsService> _levelStats{*this};
    KRInject<IItemService<int>> _wallet{*this};
    Parameter<float> _startTime;
    std::string _customState;
    KR_FIELDS(Required(_startTime), _customState);

    void OnExecute() override {
        // Saves the raised count as a side effect, so a second run of this task for the same
        // mission would count another try.
        const int tries = CountTry();
        const auto [state, loseType] = Outcome();
        OrderedMap<std::string, int> kills;
        // Adds instead of assigning, so enemies that share a name are merged: counts of 3 and 2
        // under one name are reported as 5.
        for (const auto& [enemy, count] : _enemies->GetKills()) kills[std::string(enemy.Name())] += count;
        // The mission's length is the game time now less the stored start: a start at 120 and a
        // finish at 300 give 180.
        Send(LevelFinishAnalyticsEvent(LevelNumber(), LevelName(), _tech->GetLevelCount(), tries, _tech->GetGameTime(),
                                       _tech->GetGameTime() - _startTime.Get(), state, loseType,
                                       _wallet->Get(KRTags::Items__Cash), kills, _levelStats->GetCollectedLootCases()));
    }

    /// This one included.
    int CountTry() const {
        // The level's id is part of the key, so each level keeps its own count and replaying one
        // leaves the others alone.
        const std::string key = fmt::format("{}{}", kTriesKey, _levels->GetSelectedKRLevel().Id());
        // A level with no saved count loads 0 and so reports 1; a saved 4 becomes 5, which is both
        // stored and returned.
        const int tries = _saves->Load(key, 0) + 1;
        _saves->Save(key, tries);
        return tries;
    }

    // Returns the state and then the lose cause. The order of the checks matters: a custom state
    // wins even if the level is completed, and the alarm is looked at only once a win is ruled
    // out.
    std::pair<std::string, std::string> Outcome() const {
        if (!_customState.empty()) return {_customState, _customState};
        if (_levels->IsLevelCompleted()) return {"win", "none"};
        return {"lose", _levelStats->IsAlarmExpired() ? "alarm" : "die"};
    }
};

class SquadAnalyticsEventActionTask final : public AnalyticsTask {
    KRInject<KRComradeService> _comrades{*this};

    void OnExecute() override {
        std::array<std::string, KRComradeService::kSlotsInDeck> names;
        for (int slot = 0; slot < KRComradeService::kSlotsInDeck; ++slot) {
            const KRComrade comrade = _comrades->GetComradeInSlot(slot);
            // An empty deck slot leaves its string empty, so the names after it keep their
            // positions in the event.
            if (comrade.IsSet()) names[slot] = comrade.Name();
        }
        Send(SquadAnalyticsEvent(LevelNumber(), _tech->GetGameTime(), names[0], names[1], names[2], names[3]));
    }
};

class EquipmentAnalyticsEventActionTask final : public AnalyticsTask {
    using Slot = EquipmentAnalyticsEvent::Slot;

    KRInject<KRStuffService> _stuff{*this};

    void OnExecute() override {
        Send(EquipmentAnalyticsEvent(LevelNumber(), _tech->GetGameTime(), Worn(KRStuffsGroups::Helmet),
                                     Worn(KRStuffsGroups::Body_Armor), Worn(KRStuffsGroups::Trousers),
                                     Worn(KRStuffsGroups::Boots), Worn(KRStuffsGroups::Accessory),
                                     Worn(KRStuffsGroups::Weapons)));
    }

    // Yields an empty slot when nothing is worn in the group; otherwise the item's name, and that
    // name joined by an underscore to its rarity's name.
    Slot Worn(const KRStuffsGroup& group) const {
        const std::optional<StuffCopy> copy = _stuff->GetEquippedStuff(group);
        if (!copy) return {};
        const std::string name(copy->stuff.Name());
        return {name, fmt::format("{}_{}", name, EnumName(_stuff->GetRarity(*copy)))};
    }
};

}  // namespace

// The task classes are in an unnamed namespace, so other sources can reach them only through this
// registration; a new task has to be added to the list.
void RegisterAnalyticsTasks(TypeRegistry& types) {
    types.Add<LevelStartAnalyticsEventActionTask, LevelFinishAnalyticsEventActionTask, SquadAnalyticsEventActionTask,
              EquipmentAnalyticsEventActionTask>();
}

}  // namespace game
