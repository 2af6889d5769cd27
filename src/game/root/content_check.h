#pragma once

namespace game {

/// Does RegisterGame, then loads every file of the content. Throws one ContentError with the faults of all files.
/// The definitions and templates stay loaded, so the game does not read them again.
void LoadGameContent();

}  // namespace game
