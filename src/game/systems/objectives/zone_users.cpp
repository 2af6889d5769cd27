/*
 * Turns stored sets of packed entities into lists of entities that can be used at once, leaving
 * out members that no longer unpack.
 */
#include "game/systems/objectives/zone_users.h"

#include "game/model/battle/death.h"
#include "game/model/objectives/zones.h"

namespace game {

std::vector<Entity> UnpackAll(World& world, const OrderedSet<PackedEntity>& packed) {
    std::vector<Entity> entities;
    for (const PackedEntity member : packed) {
        if (const auto entity = world.Unpack(member)) entities.push_back(*entity);
    }
    return entities;
}

std::vector<Entity> LivingUsersOf(Entity zone) {
    // The zone must have CanInteract here, so callers need to check for it first.
    std::vector<Entity> users = UnpackAll(zone.GetWorld(), zone.Get<CanInteract>().InteractingPackedEntities);
    std::erase_if(users, [](Entity user) { return user.Has<Die>(); });
    return users;
}

}  // namespace game
