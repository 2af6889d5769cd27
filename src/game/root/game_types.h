#pragma once

namespace game {

/// Tells the running engine of every identifier, text key and class that content can name.
void RegisterGame();

}  // namespace game
