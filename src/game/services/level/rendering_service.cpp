/*
 * Stores the preview's new state before raising a signal, so listeners read the new values.
 */
#include "game/services/level/rendering_service.h"

#include <utility>

namespace game {

void RenderingService::SetEnabled(bool isEnabled) {
    if (std::exchange(_isEnabled, isEnabled) != isEnabled) ChangeRenderingState.Raise();
}

void RenderingService::SetRenderingObject(const KRTag& tag, const KRComrade& comrade) {
    _object = {tag, comrade};
    // Raised at each call, even for the same object.
    ChangeRenderingObject.Raise();
}

}  // namespace game
