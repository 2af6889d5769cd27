#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// Fitting a screen to the device.
void RegisterDeviceLayoutViews(TypeRegistry& types);
/// Labels, bent text, numbers made of pictures and stat lines.
void RegisterTextViews(TypeRegistry& types);
/// Buttons with an effect of their own, the wallet counter and the relay for animation events.
void RegisterWidgetViews(TypeRegistry& types);
/// The holders of the figures that the gear and comrade screens show.
void RegisterRenderingViews(TypeRegistry& types);
/// Slides and tweens from a given start, for the screens' lists of show and close animations.
void RegisterScreenAnimations(TypeRegistry& types);
/// The recycling list and what can be added to it.
void RegisterScrollViews(TypeRegistry& types);

}  // namespace game
