#pragma once

#include "engine/physics/rigidbody.h"
#include "game/services/level/vfx_service.h"
#include "game/systems/game_system.h"

namespace game {

/// What doors and walls do alike. The `barrier` is the zone entity of either.
class BreachingSystem : public GameSystem {
protected:
    /// Degrees from the barrier's forward axis to a character. Below this the character stands in front.
    static constexpr float kSideways = 90;

    static float AngleTo(Entity barrier, Entity character);

    /// Turns the camera to the barrier, the first time only.
    static void FocusOnce(Entity barrier);

    /// Spends the barrier's ActionDelay on a timer. False when it has none, or none any more.
    static bool StartDelay(Entity barrier);

    /// Lets the body go, and throws it away from the side at that angle.
    static void Hurl(Rigidbody& body, Entity barrier, float angle);

    /// The piece lies about for a while, and then shrinks to nothing.
    static void ClearAwayLater(Rigidbody& piece);

    /// The effect and the sounds of the blast.
    void Bang(Entity barrier, const SceneObject& farSide) const;

    /// Asks for the barrier's shake, slow motion and closed areas, and takes away what barred the way.
    void OpenWay(Entity barrier, const std::vector<Ref<SceneObject>>& borders) const;

    KRInject<VFXService> _vfx{*this};
};

}  // namespace game
