#pragma once

#include "game/ids/kinds.h"
#include "game/model/definition_marks.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// Marks the entity of the running level, which also holds its modifiers.
struct LevelController {
    KRLevel Level;
};

struct LevelMode : ILevelModifyComponent {
    KRTag LevelModeTag;
};

struct BossLevelModify : ILevelModifyComponent {
    KRTag BossTag;
};

/// No gear and no loot boxes drop in this level.
struct DropDisable : ILevelModifyComponent {};

/// The progress of the objective.
struct MissionItemController {
    int NeededItemsCount = 0;
    int CollectedItemsCount = 0;
};

struct MissionItemCollectRequest : IKREcsRequest {
    int Value = 0;  ///< How many to count.
};

/// Beside MissionItemController, once every item is collected.
struct MissionItemCompleted {};

struct MissionWinRequest : IKREcsRequest {};

/// Stays when the level despawns everything.
struct Permanent {};

/// The object shows from that level on: from `LevelIndex`, or, when `AfterLevel` is given, from the place in the
/// sequence that follows it, so that levels inserted before it move it along.
struct UnlockOnLevel {
    int LevelIndex = 0;
    KRLevel AfterLevel;  ///< Absent to count by `LevelIndex`; a level outside the sequence shows it never.
    KR_FIELDS(LevelIndex, AfterLevel);
};

/// Switches on a spawn point, a zone, a reward or the waves.
struct CanWork {};

/// Holds it inactive: a boss before the fight, a closed area and whoever waits in it.
struct Lock : IKRPoolRemove {};

/// How long a charge on a door or wall waits. It turns into an ActionDelayTimer.
struct ActionDelay {
    float value = 0;  ///< Seconds.
    KR_FIELDS(value);
};

/// Holds back the entity's next step, such as its death, its entrance or its blast.
struct ActionDelayTimer : IKREcsTimer {};

}  // namespace game
