#pragma once

namespace game {

/// Starts the game in an engine that has just been made. Throws when the first scene cannot be loaded.
void StartGame();

}  // namespace game
