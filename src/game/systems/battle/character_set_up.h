#pragma once

#include <optional>

#include "game/model/battle/shooting.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/systems/game_system.h"

namespace game {

class KRStuffService;

/// Enables or disables the engine component that a `...Ref` names, if the entity has one.
template <class Reference>
void Switch(Entity entity, bool enabled) {
    if (const auto* reference = entity.TryGet<Reference>()) reference->instance->SetEnabled(enabled);
}

/// How far the aiming rig bends the figure, if it has one.
void SetAimWeight(Entity character, float weight);

/// Gives an ally the critical hits of the player's gear, if it deals any.
void ShareCriticalHits(Entity ally, const KRStuffService& gear);

/// Leaves a body lying for that long, or as long as its CharacterDeathEffect says, which also greys it.
void LeaveBody(Entity body, float seconds);

/// Sets up a character whose weapons hang on it from the start.
class ArmedSetUpSystem : public GameSystem {
protected:
    /// Whether the part's ParentLink names that character.
    bool HangsOn(Entity part, Entity character) const;
    /// The first that hangs on it; of that kind, if one is given.
    std::optional<Entity> FindWeapon(Entity character, const KRStuff& kind = {}) const;
    /// As FindWeapon, and throws when there is none.
    Entity WeaponOf(Entity character) const;
    static void TakeWeapon(Entity character, Entity weapon);
    /// False, and it stays unarmed, when its first weapon is not a default one.
    bool TakeDefaultWeapon(Entity character) const;

private:
    Filter<With<StuffRef, WeaponSettings, ParentLink>> _weapons{*this};
};

}  // namespace game
