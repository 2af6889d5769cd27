#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics_test.h"

namespace test {

/// A floor of 60 by 60 about the origin. Walls are added before the first frame or query.
class NavigationTest : public PhysicsTest {
protected:
    static constexpr int kWallLayer = 8;

    NavigationTest() { Block({0, -0.5f, 0}, {60, 1, 60}).SetParent(_level); }

    engine::SceneObject& Wall(float x, float z, float width, float depth) {
        engine::SceneObject& wall = Block({x, 3, z}, {width, 6, depth}, kWallLayer);
        wall.SetParent(_level);
        return wall;
    }

    /// Parts the floor along z = 0. Returns the door that closes the gap about x = 20.
    engine::SceneObject& WallWithDoor() {
        Wall(-6.5f, 0, 47, 0.2f);
        Wall(26.5f, 0, 7, 0.2f);
        engine::SceneObject& door = Put({20, 3, 0}, R"("BoxCollider": {"size": [6, 6, 1]},
                                                       "NavMeshObstacle": {"shape": "Box", "size": [6, 6, 1]})");
        door.SetParent(_level);
        return door;
    }

    static engine::NavMeshAgent& Agent(engine::Vec3 position, std::string_view fields = "") {
        return Put(position, fmt::format(R"("NavMeshAgent": {{{}}})", fields)).Require<engine::NavMeshAgent>();
    }

    static engine::Vec3 PositionOf(const engine::Component& agent) { return agent.GetObject().Position(); }

    engine::SceneObject& _level = Build(R"({"components": {"NavMeshSurface": {"walkable": "Default"}}})");
};

}  // namespace test
