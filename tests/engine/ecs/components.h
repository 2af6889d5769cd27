#pragma once

#include <vector>

#include "engine/ecs/world.h"

namespace test {

struct Health {
    int points = 100;
};
struct Poisoned {};
struct Dead {};

/// The health of each entity that a walk meets, which the tests use to tell entities apart.
inline std::vector<int> Healths(engine::EntitySet entities) {
    std::vector<int> healths;
    for (engine::Entity entity : entities) healths.push_back(entity.Get<Health>().points);
    return healths;
}

}  // namespace test
