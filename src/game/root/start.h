#pragma once

namespace game {

/// The loading screen. It unloads itself when the game is ready.
inline constexpr const char* kBootScene = "scenes/boot";

/// Starts the game in an engine that has just been made. Refuses broken content, as LoadGameContent does.
void StartGame();

/// Starts the game on content that LoadGameContent has already loaded.
void StartLoadedGame();

}  // namespace game
