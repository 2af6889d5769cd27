#pragma once

#include "game/ids/tags.h"
#include "game/model/objectives/pickups.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/temporary_item_service.h"
#include "game/systems/field_test.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace game {

/// A test of what the squad finds in the yard.
class LootTest : public FieldTest {
protected:
    static constexpr Vec3 kAway{-30, 0, -30};

    /// One of "templates/", as a level would place it.
    SceneObject& Set(std::string_view key, Vec3 position) {
        return PlaceObject(fmt::format(R"({{"extends": "templates/{}", "position": [{}, {}, {}]}})", key, position.x,
                                       position.y, position.z));
    }

    static Entity EntityOf(const SceneObject& object) { return RequireEntity(object, GetWorld()); }

    static Entity Drop(const KRPrefab& prefab, Vec3 position) {
        return SpawnEntity(Get<IKRPoolsService>(), GetWorld(), prefab, {position, kIdentity});
    }

    /// Puts the player there at once, and leaves it standing for that long.
    void StandAt(Vec3 position, float seconds) {
        ObjectOf(ThePlayer()).SetPosition(position);
        RunSeconds(seconds);
    }

    static TemporaryItemService& Loot() { return Get<TemporaryItemService>(); }
    static int Cash() { return Loot().GetCount(KRTags::Items__Cash); }
};

}  // namespace game
