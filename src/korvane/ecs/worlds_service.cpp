/*
 * Creates a world for each database record and files it by identifier and by name. `_owned` keeps
 * the worlds alive while the maps hold only refs, so creating or destroying a world has to update
 * them together.
 */
#include "korvane/ecs/worlds_service.h"

namespace korvane {

void KRWorldsService::Init() {
    for (const KREcsWorldContainer& record : _database->containers) {
        World& world = CreateWorld(KREcsWorld::FromContainer(record), record.enableOnStart);
        // Compares addresses, so `record` must stay a reference into the list. With no records,
        // `_default` stays empty.
        if (&record == &_database->containers.front()) _default = world;
    }
}

std::vector<Ref<World>> KRWorldsService::GetWorlds() const {
    std::vector<Ref<World>> worlds;
    for (const auto& [identifier, world] : _ecsWorlds) worlds.push_back(world);
    return worlds;
}

World& KRWorldsService::CreateWorld(const KREcsWorld& world, bool started) {
    World& created = *_owned.emplace_back(std::make_unique<World>());
    _ecsWorlds[world] = created;
    _nameToEcsWorld[std::string(world.Name())] = created;
    _ecsWorldsStates[world] = started;
    return created;
}

void KRWorldsService::DestroyWorld(const KREcsWorld& world) {
    // Remove also tells whether the identifier was filed, so the At below is reached only for one
    // that was.
    if (world.Name() == KRConstants::NONE || !_ecsWorldsStates.Remove(world)) return;
    const World* doomed = _ecsWorlds.At(world).Get();
    std::erase_if(_owned, [&](const auto& owned) { return owned.get() == doomed; });
    _nameToEcsWorld.Remove(std::string(world.Name()));
    _ecsWorlds.Remove(world);
}

}  // namespace korvane
