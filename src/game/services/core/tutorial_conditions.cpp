/*
 * Decides whether the conditions of a tutorial hold, each answering when it is asked. Two kinds
 * remember: they subscribe to events or service signals on the first question, and stay met once
 * the awaited thing has happened, until they are reset. The others keep nothing and read the
 * world, the screens or the services afresh, so their answer can turn back to unmet. What happens
 * before the first question to a remembering condition goes unnoticed.
 */
#include "game/services/core/tutorial_conditions.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "game/ids/events.h"
#include "game/ids/tags_groups.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/zones.h"
#include "game/model/waves/waves.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/events/events_service.h"
#include "korvane/ui/ui_service.h"

namespace game {

bool EventCondition::IsMet(World&, IKRContainer& container) {
    if (!_isListening) {
        _isListening = true;
        auto& events = container.Require<IKREventsService>();
        if (tag.IsSet()) {
            // With a tag set, only an event that carries an equal tag counts; without one, every
            // raise of the event does.
            events.AddListener<KRTag>(event, _listening, [this](const KREvent&, const KRTag& heard) {
                if (heard == tag) _isHeard = true;
            });
        } else {
            events.AddListener(event, _listening, [this] { _isHeard = true; });
        }
    }
    return _isHeard;
}

// Clearing the listening flag matters as much as ending the subscription: otherwise the next
// question would not subscribe again and the condition could never be met.
void EventCondition::Reset() {
    _listening.End();
    _isListening = false;
    _isHeard = false;
}

SaveCivilianCondition::SaveCivilianCondition() { event = KREvents::Game__MissionItemCollected; }

bool PlaceCondition::IsMet(World& world, IKRContainer& container) {
    // The place is told by what exists in the world: a wave progression means a mission, an exit
    // zone the lobby.
    const bool isThere =
        inMission ? !world.Query<With<WavesProgression>>().IsEmpty() : !world.Query<With<LobbyExitZone>>().IsEmpty();
    if (!isThere) return false;
    const int current = container.Require<IKRLevelService>().GetCurrentLevel();
    // A negative level accepts every level. With level 3 and a current level of 5, the condition
    // is met only if `orLater` is set.
    return level < 0 || current == level || (orLater && current > level);
}

bool ScreenCondition::IsMet(World&, IKRContainer& container) {
    const KRScreenState state = container.Require<IKRUIService>().GetScreenState(screen);
    // A screen still on its way in counts as shown; in every other state it counts as not shown,
    // which is what a condition with `shown` off waits for.
    return (state == KRScreenState::Shown || state == KRScreenState::Showing) == shown;
}

namespace {

bool AnyCounted(const auto& counts) {
    // An entry whose count is zero does not count as picked.
    return std::ranges::any_of(counts, [](const auto& entry) { return entry.second > 0; });
}

// An area is unlocked once its entity no longer has a Lock. If several areas carry the tag, one
// unlocked area is enough.
bool IsAreaUnlocked(World& world, const KRTag& areaTag) {
    for (Entity area : world.Query<With<ClosedArea, TagRef>, Without<Lock>>()) {
        if (HasTag(area.Get<TagRef>().tags, areaTag)) return true;
    }
    return false;
}

// The collected count covers civilians already brought in, and the busy query one that is being
// handled right now, so either stage is enough.
bool IsCivilianTaken(World& world) {
    for (Entity objective : world.Query<With<MissionItemController>>()) {
        if (objective.Get<MissionItemController>().CollectedItemsCount > 0) return true;
    }
    return !world.Query<With<Civilian, IsBusy>>().IsEmpty();
}

}  // namespace

bool ProgressCondition::IsMet(World& world, IKRContainer& container) {
    const auto& loot = container.Require<TemporaryItemService>();
    switch (progress) {
        case LevelProgress::AreaUnlocked: return IsAreaUnlocked(world, areaTag);
        // Only spawned enemies without Die are looked for, so this also holds before any has
        // spawned.
        case LevelProgress::NoEnemies: return world.Query<With<Enemy, Spawned>, Without<Die>>().IsEmpty();
        case LevelProgress::LootBoxPicked: return AnyCounted(loot.GetAllLootBoxes());
        case LevelProgress::GearPicked: return AnyCounted(loot.GetAllStuffs());
        case LevelProgress::BlueprintPicked: return loot.GetCount(KRTagsGroups::Blueprints) > 0;
        case LevelProgress::CivilianTaken: return IsCivilianTaken(world);
        case LevelProgress::MergeAvailable:
            // The first mergeable group must hold at least three records; two are not enough.
            return container.Require<KRStuffService>().GetFirstMergeableItems().records.size() >= 3;
    }
    return false;
}

bool ActionCondition::IsMet(World&, IKRContainer& container) {
    if (!_isListening) Listen(container);
    // Set after subscribing, so if that throws, the next question tries again.
    _isListening = true;
    return _isDone;
}

void ActionCondition::Listen(IKRContainer& container) {
    auto& gear = container.Require<KRStuffService>();
    auto& comrades = container.Require<KRComradeService>();
    // Takes whatever arguments a signal passes and ignores them, so one handler fits all the
    // signals. It holds `this`, so the condition must stay at its address while subscribed.
    const auto done = [this](auto&&...) { _isDone = true; };
    switch (action) {
        case PlayerAction::SelectComrade: return comrades.ComradeSelected.Subscribe(_listening, done);
        case PlayerAction::UpgradeComrade: return comrades.ComradeUpgraded.Subscribe(_listening, done);
        case PlayerAction::EquipComrade: return comrades.ComradeEquipped.Subscribe(_listening, done);
        case PlayerAction::SelectStuff: return gear.StuffSelected.Subscribe(_listening, done);
        case PlayerAction::UpgradeStuff: return gear.StuffUpgraded.Subscribe(_listening, done);
        case PlayerAction::EquipStuff: return gear.StuffEquipped.Subscribe(_listening, done);
        case PlayerAction::MergeStuff: return gear.StuffMerged.Subscribe(_listening, done);
    }
}

// Ends the old subscription and forgets the action, so it must be done anew after the next
// question.
void ActionCondition::Reset() {
    _listening.End();
    _isListening = false;
    _isDone = false;
}

void RegisterTutorialConditions(TypeRegistry& types) {
    types.Add<EventCondition, SaveCivilianCondition, PlaceCondition, ScreenCondition, ProgressCondition,
              ActionCondition>();
}

}  // namespace game
