#pragma once

#include "game/ids/comrades.h"
#include "game/model/player/player.h"
#include "game/services/core/input_service.h"
#include "game/systems/mission_test.h"

namespace game {

/// A test of the real player and squad in an empty yard, which they enter at the origin with the camera to the south.
class FieldTest : public MissionTest {
protected:
    FieldTest();

    /// Puts those comrades in the deck and spawns everybody. Returns the player, ready to walk.
    Entity Deploy(const std::vector<KRComrade>& deck = {});
    void Withdraw();

    /// Holds the joystick for that long, and leaves it there.
    void Push(Vec2 stick, float seconds);

    void BuildWall(Vec3 center, Vec3 size);

    static Entity ThePlayer() { return The<Player, Character, Spawned>(); }
};

}  // namespace game
