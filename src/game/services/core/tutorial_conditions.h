#pragma once

#include "engine/core/enum.h"
#include "game/model/tutorial/tutorial_condition.h"
#include "korvane/events/event.h"
#include "korvane/tags/tag.h"
#include "korvane/ui/ui_ids.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Met once the event has been broadcast since the condition was first asked. With a tag, the event carries one and
/// it must be that tag.
class EventCondition : public ITutorialCondition {
public:
    KREvent event;
    KRTag tag;
    KR_FIELDS(event, tag);

    bool IsMet(World& world, IKRContainer& container) override;
    void Reset() override;

private:
    Scope _listening;
    bool _isListening = false;
    bool _isHeard = false;
};

/// A civilian has been brought to the save zone.
class SaveCivilianCondition final : public EventCondition {
public:
    SaveCivilianCondition();
    KR_DERIVED_FIELDS(EventCondition);
};

/// Where the player is: in the lobby, or in a mission, and then, unless it is -1, with that level index current (in the
/// lobby, the one that the map offers next), or with `orLater` a later one too, so that a step left undone there can
/// be done on the way. A lobby step that follows a mission waits so until the mission's win has been credited.
class PlaceCondition final : public ITutorialCondition {
public:
    bool inMission = false;
    int level = -1;
    bool orLater = false;
    KR_FIELDS(inMission, level, orLater);

    bool IsMet(World& world, IKRContainer& container) override;
};

/// The screen is up, or with `shown` false, it is not.
class ScreenCondition final : public ITutorialCondition {
public:
    KRScreen screen;
    bool shown = true;
    KR_FIELDS(Required(screen), shown);

    bool IsMet(World& world, IKRContainer& container) override;
};

KR_ENUM(LevelProgress, AreaUnlocked, NoEnemies, LootBoxPicked, GearPicked, BlueprintPicked, CivilianTaken,
        MergeAvailable);

/// How far the player has come: in the level, whatever the order in which it was done, or with the gear.
class ProgressCondition final : public ITutorialCondition {
public:
    LevelProgress progress = LevelProgress::NoEnemies;
    KRTag areaTag;  ///< For AreaUnlocked.
    KR_FIELDS(progress, areaTag);

    bool IsMet(World& world, IKRContainer& container) override;
};

KR_ENUM(PlayerAction, SelectComrade, UpgradeComrade, EquipComrade, SelectStuff, UpgradeStuff, EquipStuff, MergeStuff);

/// Met once the player has done it since the condition was first asked.
class ActionCondition final : public ITutorialCondition {
public:
    PlayerAction action = PlayerAction::SelectComrade;
    KR_FIELDS(action);

    bool IsMet(World& world, IKRContainer& container) override;
    void Reset() override;

private:
    Scope _listening;
    bool _isListening = false;
    bool _isDone = false;

    void Listen(IKRContainer& container);
};

void RegisterTutorialConditions(TypeRegistry& types);

}  // namespace game
