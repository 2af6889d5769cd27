/*
 * Applies collection requests to the mission's state: items raise the count of each open
 * objective, and keys go by tag into every key ring. Both systems only read the requests and leave
 * them in place.
 */
#include "game/ids/events.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/level_items.h"
#include "game/systems/game_system.h"
#include "game/systems/level/mission_systems.h"
#include "korvane/tags/tag.h"

namespace game {

/// Counts saved hostages and defused bombs towards the objective, until it is met.
class MissionItemsSystem final : public GameSystem {
    Filter<With<MissionItemCollectRequest>> _requests{*this};
    Filter<With<MissionItemController>, Without<MissionItemCompleted>> _openObjectives{*this};

    void Tick() override {
        for (Entity request : _requests) {
            for (Entity objective : _openObjectives) Count(objective, request.Get<MissionItemCollectRequest>().Value);
        }
    }

    // With 2 of 3 collected, a request for 1 announces 3 of 3, then the collection, then the
    // completion. A request for 2 gives 4 and completes it as well. An objective that needs 0
    // isn't completed until something is counted.
    void Count(Entity objective, int items) const {
        auto& progress = objective.Get<MissionItemController>();
        progress.CollectedItemsCount += items;
        Broadcast(KREvents::Game__MissionItemChanged, progress.CollectedItemsCount, progress.NeededItemsCount);
        Broadcast(KREvents::Game__MissionItemCollected);
        if (progress.CollectedItemsCount < progress.NeededItemsCount) return;

        // Takes the objective out of _openObjectives, so later items neither count nor announce
        // the completion again.
        objective.Add<MissionItemCompleted>();
        Broadcast(KREvents::Game__MissionItemsCompleted);
    }
};
KR_SYSTEM(MissionItemsSystem);

/// Remembers a key that was picked up by its first tag. One without a tag opens nothing.
class CollectedLevelItemsHandlerSystem final : public GameSystem {
    Filter<With<CollectLevelItemRequest>> _requests{*this};
    Filter<With<CollectedItemsData>> _keyRings{*this};

    void Tick() override {
        for (Entity request : _requests) {
            // The tag is read from the item itself, so this has to run while the item's entity
            // still lives; otherwise the key is lost.
            const auto item = TargetOf<CollectLevelItemRequest>(request);
            const auto* named = item ? item->TryGet<TagRef>() : nullptr;
            if (!named || named->tags.empty()) continue;
            for (Entity keyRing : _keyRings) keyRing.Get<CollectedItemsData>().Items.Add(named->tags.front());
        }
    }
};
KR_SYSTEM(CollectedLevelItemsHandlerSystem);

}  // namespace game
