#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The mission's cash, squad, final wave and the countdown before a wave.
void RegisterLevelCounterViews(TypeRegistry& types);
/// The objective's progress, the level's mode and the boss's health.
void RegisterLevelProgressViews(TypeRegistry& types);
/// The boss's introduction before its fight.
void RegisterBossPreviewViews(TypeRegistry& types);
/// The bomb's countdown and the time that a revive adds to it.
void RegisterAlarmViews(TypeRegistry& types);

}  // namespace game
