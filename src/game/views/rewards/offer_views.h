#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The offer popup, the buttons that open and refuse an offer, and the in-level bubble.
void RegisterOfferViews(TypeRegistry& types);
/// The cells that show what was just granted.
void RegisterReceivedRewardViews(TypeRegistry& types);

}  // namespace game
