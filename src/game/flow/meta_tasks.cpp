/*
 * Graph tasks for the comrade deck and for the reward lists. The deck tasks look for free slots in
 * one fixed deck and fall back on the player's slot choice when it is full. The list tasks come as
 * a pair, a condition that asks whether something can be claimed and an action that claims it, and
 * both pick their service from the same enum, set in the content.
 */
#include "game/flow/meta_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

// Shared by the equip action and the free-slot condition, so that both always judge the same deck.
constexpr int kFirstDeck = 0;

/// Puts the selected comrade into the first free slot, or into the selected slot when the deck is full.
class EquipInSlotComradeActionTask final : public KRActionTask {
    KRInject<KRComradeService> _comrades{*this};

    void OnExecute() override {
        const KRComrade comrade = _comrades->GetSelectedComrade();
        int slot = KRComradeService::kNoSlot;
        // HasFreeSlot hands the slot back through its second argument. If slot 2 is free, the
        // comrade goes to 2; if none is, the result is replaced by the slot the player selected.
        if (!_comrades->HasFreeSlot(kFirstDeck, slot)) slot = _comrades->GetSelectedSlot();
        // Does nothing without a selected comrade, or when the deck is full and no slot is
        // selected. The action ends as a success in these cases too.
        if (comrade.IsSet() && slot != KRComradeService::kNoSlot) _comrades->Equip(comrade, slot);
        EndAction();
    }
};

// Turns slot selection on or off by its field, so the graph can use one task type for entering and
// leaving the mode; left unset, it turns it off.
class SelectSlotModeActionTask final : public KRActionTask {
    KRInject<KRComradeService> _comrades{*this};
    bool State = false;
    KR_FIELDS(State);

    void OnExecute() override {
        _comrades->SelectSlotMode(State);
        EndAction();
    }
};

class HasFreeComradeSlotConditionTask final : public KRConditionTask {
    KRInject<KRComradeService> _comrades{*this};

    bool OnCheck() override {
        // Needed only because HasFreeSlot writes its find into an argument; the condition uses the
        // answer and drops the slot.
        int slot = KRComradeService::kNoSlot;
        return _comrades->HasFreeSlot(kFirstDeck, slot);
    }
};

// Content picks a list through these values. A new one needs a case in both switches below, or
// claiming would do nothing and the condition would be false.
KR_ENUM(TaskBoard, DailyTasks, Achievements, BeginnersPath);

/// Claims every completed task of one list; the rewards popup then shows what they gave.
class ReceiveAllTasksActionTask final : public KRActionTask {
    KRInject<DailyTasksService> _dailyTasks{*this};
    KRInject<AchievementsService> _achievements{*this};
    KRInject<BeginnersPathService> _beginnersPath{*this};
    TaskBoard Board = TaskBoard::DailyTasks;
    KR_FIELDS(Board);

    void OnExecute() override {
        switch (Board) {
            case TaskBoard::DailyTasks: _dailyTasks->ReceiveAllTasks(); break;
            case TaskBoard::Achievements: _achievements->ReceiveAllTasks(); break;
            case TaskBoard::BeginnersPath: _beginnersPath->ReceiveAllTasks(); break;
        }
        EndAction();
    }
};

/// Whether a list has a completed task whose reward still waits.
class HasClaimableTasksConditionTask final : public KRConditionTask {
    KRInject<DailyTasksService> _dailyTasks{*this};
    KRInject<AchievementsService> _achievements{*this};
    KRInject<BeginnersPathService> _beginnersPath{*this};
    TaskBoard Board = TaskBoard::DailyTasks;
    KR_FIELDS(Board);

    bool OnCheck() override {
        switch (Board) {
            case TaskBoard::DailyTasks: return _dailyTasks->CheckCompletedTasks();
            case TaskBoard::Achievements: return _achievements->CheckCompletedTasks();
            // This list is asked through a differently named check from the other two, so the
            // cases cannot simply be folded into one call.
            case TaskBoard::BeginnersPath: return _beginnersPath->CheckTotalCompletedTasks();
        }
        // Reached only by a value outside the enum; without it the function would run off its end,
        // which is undefined behaviour.
        return false;
    }
};

}  // namespace

void RegisterMetaTasks(TypeRegistry& types) {
    types.Add<EquipInSlotComradeActionTask, SelectSlotModeActionTask, HasFreeComradeSlotConditionTask,
              ReceiveAllTasksActionTask, HasClaimableTasksConditionTask>();
}

}  // namespace game
