#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The row of a task list, shared by the missions board and the beginners' path.
void RegisterTaskViews(TypeRegistry& types);
/// The daily tasks, the achievements, their chests and their badges.
void RegisterMissionsBoardViews(TypeRegistry& types);
/// The beginners' path: its days, its tasks, its rewards and its entry in the lobby.
void RegisterBeginnersPathViews(TypeRegistry& types);

}  // namespace game
