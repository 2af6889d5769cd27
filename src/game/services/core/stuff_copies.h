#pragma once

#include "game/ids/kinds.h"

namespace game {

/// Whether a type of gear and an index among its copies name a copy at all.
inline bool Exists(const KRStuff& stuff, int index) { return stuff.IsSet() && index != -1; }

}  // namespace game
