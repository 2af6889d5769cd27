#pragma once

namespace game {

/// Tells the running engine of every identifier and class that content can name.
void RegisterContentTypes();

/// Starts the game in an engine that has just been made. Throws when the first scene cannot be loaded.
void StartGame();

}  // namespace game
