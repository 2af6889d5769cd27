/*
 * Turns game events into progress of tasks. Each kind subscribes itself in Listen to one handler
 * interface of the event bus, and its Handle method then moves the count on through the base.
 * Kinds built on TaggedTask pass the event's tag through AdvanceFor first, while the others count
 * each event as it comes. Nothing here ends a subscription or decides when a task is complete.
 */
#pragma once

#include <vector>

#include "game/services/core/event_bus.h"
#include "game/services/meta/counting_task.h"

// One kind for each handler of the event bus.

namespace game {

/// Counts only what carries one of its tags, or everything when it has none.
class TaggedTask : public CountingTask {
protected:
    void AdvanceFor(const KRTag& tag, int amount = 1) {
        // With the tags {A, B}, an event for B with amount 5 advances by 5 and one for C is
        // ignored. The empty test has to stay: an empty list contains no tag, so an untagged task
        // would otherwise stand still.
        if (_tags.empty() || Contains(_tags, tag)) Advance(amount);
    }

private:
    // Private, so the kinds below can filter only by way of AdvanceFor.
    std::vector<KRTag> _tags;
    KR_DERIVED_FIELDS(CountingTask, _tags);
};

class KillEnemyTask final : public TaggedTask, public IEnemyKillHandler {
    void Listen() override { EventBus::Subscribe<IEnemyKillHandler>(*this); }
    void HandleEnemyKill(const KRTag& enemyTag) override { AdvanceFor(enemyTag); }
};

class CollectMissionItemTask final : public TaggedTask, public IMissionItemCollectHandler {
    void Listen() override { EventBus::Subscribe<IMissionItemCollectHandler>(*this); }
    void HandleCollectMissionItem(const KRTag& item) override { AdvanceFor(item); }
};

class EarnItemTask final : public TaggedTask, public IItemAddHandler {
    void Listen() override { EventBus::Subscribe<IItemAddHandler>(*this); }
    // Counts units, not events: one addition of 50 advances by 50, where a kill advances by the
    // default of 1.
    void HandleItemAdd(const KRTag& item, int amount) override { AdvanceFor(item, amount); }
};

class SpendItemTask final : public TaggedTask, public IItemRemoveHandler {
    void Listen() override { EventBus::Subscribe<IItemRemoveHandler>(*this); }
    void HandleItemRemove(const KRTag& item, int amount) override { AdvanceFor(item, amount); }
};

class OpenLootBoxTask final : public TaggedTask, public ILootBoxOpenHandler {
    void Listen() override { EventBus::Subscribe<ILootBoxOpenHandler>(*this); }
    void HandleLootBoxOpen(const KRTag& lootBoxTag) override { AdvanceFor(lootBoxTag); }
};

class OpenGameCaseTask final : public CountingTask, public IGameCaseOpenHandler {
    void Listen() override { EventBus::Subscribe<IGameCaseOpenHandler>(*this); }
    void HandleGameCaseOpen() override { Advance(); }
};

class UseComradeAbilityTask final : public CountingTask, public IComradeAbilityUseHandler {
    void Listen() override { EventBus::Subscribe<IComradeAbilityUseHandler>(*this); }
    void HandleComradeAbilityUse() override { Advance(); }
};

class UpgradeComradeTask final : public CountingTask, public IComradeUpgradeHandler {
    void Listen() override { EventBus::Subscribe<IComradeUpgradeHandler>(*this); }
    void HandleComradeUpgrade() override { Advance(); }
};

class UpgradeStuffTask final : public CountingTask, public IStuffUpgradeHandler {
    void Listen() override { EventBus::Subscribe<IStuffUpgradeHandler>(*this); }
    // The upgraded piece is ignored, so whichever it is, it counts as one.
    void HandleStuffUpgrade(const KRStuff&) override { Advance(); }
};

class WatchRewardTask final : public CountingTask, public IWatchRewardHandler {
    void Listen() override { EventBus::Subscribe<IWatchRewardHandler>(*this); }
    void HandleWatchReward() override { Advance(); }
};

}  // namespace game
