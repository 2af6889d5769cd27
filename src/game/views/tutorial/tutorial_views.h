#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The fade that lights one control, the vignette with its hint, the pointing hand, and the buttons and screens
/// that call them up during their steps.
void RegisterTutorialViews(TypeRegistry& types);

}  // namespace game
