#pragma once

#include <string>

#include "engine/assets/type_of.h"
#include "engine/ecs/world.h"
#include "game/game_test.h"
#include "game/ids/prefabs.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/parameters/parameters.h"
#include "game/services/level/spawn_entity.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"

namespace game {

/// The real systems, projectiles and effects, with dummies that stand still and have round numbers.
class BattleTest : public GameTest {
protected:
    BattleTest();

    /// An enemy with 100 health that does nothing. `components` is the inside of a JSON object, laid over its own.
    Entity Dummy(Vec3 position, const std::string& components = "");
    /// A comrade at the origin that looks along z and fires 10 damage twice a second, up to 30 metres.
    Entity Gunner(const std::string& components = "");
    /// An entity from a template's file, placed and in play.
    Entity Place(const std::string& key, Vec3 position, const std::string& components = "");

    static Entity Spawn(const KRPrefab& prefab, Vec3 position);
    static void Hit(Entity victim, float points, PackedEntity attacker = {});
    static float HealthOf(Entity entity) { return entity.Get<Health>().value; }

    template <class... Components>
    static int CountInPlay() {
        return GetWorld().Query<With<Components..., Spawned>>().Count();
    }
};

}  // namespace game
