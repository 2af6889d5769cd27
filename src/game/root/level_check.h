#pragma once

namespace game {

/// Builds every level that has a scene, and throws a ContentError that names each one that cannot be played.
/// It needs the content loaded and no game running. Too slow for the game's own start.
void CheckLevels();

}  // namespace game
