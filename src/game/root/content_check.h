#pragma once

#include <string_view>

namespace game {

/// Does RegisterGame, then loads every file of the content. Throws one ContentError with the faults of all files.
/// The definitions and templates stay loaded, so the game does not read them again.
void LoadGameContent();

/// A fault without the note of the field that led there, " ('level')", so that a file that several others use is
/// reported once.
std::string_view FaultWithoutField(std::string_view fault);

}  // namespace game
