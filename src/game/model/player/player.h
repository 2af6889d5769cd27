#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "game/ids/kinds.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

/// The player, a comrade, a drone or an enemy.
struct Character {};

struct Player {};
struct PlayerSpawnPoint {};

/// It moves by input or by its own will.
struct CanControl {};

/// This frame's joystick, with the main camera's axes.
struct Input {
    Vec2 value;
    Vec3 upVector;
    Vec3 forwardVector;
    Vec3 rightVector;
    float magnitude = 0;  ///< The squared length of the normalised `value`.
};

struct LockInputTimer : IKREcsTimer {};

/// A figure that wears the player's gear.
struct CharacterVisual {};

/// The gear that the entity is or shows.
struct StuffRef {
    KRStuff Stuff;
    KR_FIELDS(Stuff);

    void PoolReset(const StuffRef&) { Stuff = {}; }
};

/// A part of a figure that shows while its gear is worn.
struct StuffVisual {
    KRStuffsGroup Group;
    bool IsDefault = false;  ///< Shows while nothing of the group is worn.
    KR_FIELDS(Group, IsDefault);
};

/// Shown while an energy drink lasts.
struct CharacterMoveTrail {
    std::vector<Ref<TrailRenderer>> Values;
    KR_FIELDS(Values);
};

}  // namespace game
