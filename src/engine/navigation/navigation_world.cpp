/*
 * Owns the mesh and the lists of what takes part in navigation. The mesh is baked when it is first
 * asked for, and a stale layout is applied then too, so many changes between two queries cost one
 * update. Moving the agents runs their passes one after the other, with the crowd resolved in
 * between.
 */
#include "engine/navigation/navigation_world.h"

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation.h"

namespace engine {

NavigationWorld& NavigationWorld::Get() { return *Navigation::Get()._world; }
NavigationWorld::NavigationWorld() = default;
NavigationWorld::~NavigationWorld() = default;

NavMesh* NavigationWorld::Mesh() {
    if (!_isBaked && !_surfaces.empty()) Bake();
    if (std::exchange(_layoutIsStale, false) && _mesh) _mesh->Change(CurrentLayout());
    return _mesh.get();
}

void NavigationWorld::Add(NavMeshSurface& surface) {
    _surfaces.emplace_back(surface);
    Discard();
}

void NavigationWorld::Remove(NavMeshSurface& surface) {
    // Must be asked before the erase. Only the last surface has made the mesh, so removing another
    // keeps it.
    if (_surfaces.back() == Ref(surface)) Discard();
    std::erase(_surfaces, Ref(surface));
}

void NavigationWorld::FinishBaking() {
    if (!_isBaked || _surfaces.back()->CollectSolids() != _staticSolids) Bake();
}

void NavigationWorld::Bake() {
    Discard();
    // Set before the mesh is made: if that fails, Mesh() returns null from then on and does not
    // bake again at each query.
    _isBaked = true;
    _staticSolids = _surfaces.back()->CollectSolids();
    _mesh = std::make_unique<NavMesh>(_surfaces.back()->Settings(), CurrentLayout());
}

void NavigationWorld::Discard() {
    _mesh.reset();
    _isBaked = false;
}

NavLayout NavigationWorld::CurrentLayout() const {
    NavLayout layout{_staticSolids};
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        if (obstacle->IsBox()) layout.solids.push_back({obstacle->WorldBox()});
    }
    for (const Ref<NavMeshLink>& link : links) layout.links.push_back({link->WorldStart(), link->WorldEnd()});
    return layout;
}

void NavigationWorld::MoveAgents(float seconds) {
    NavMesh* mesh = Mesh();
    for (const Ref<NavMeshAgent>& agent : agents) agent->Locate(mesh);
    // Past this point there are divisions by the seconds.
    if (seconds <= 0) return;

    _crowd.clear();
    for (const Ref<NavMeshAgent>& agent : agents) _crowd.push_back(agent->Plan(seconds));
    for (const Ref<NavMeshObstacle>& obstacle : obstacles) {
        if (!obstacle->IsBox()) _crowd.push_back({obstacle->WorldCenter(), obstacle->Radius()});
    }
    _avoidance.Resolve(_crowd);
    // Every agent has planned a member, even off the mesh, and the cylinders come after them, so
    // the same index fits both lists.
    for (std::size_t i = 0; i < agents.size(); ++i) {
        Guarded("NavMeshAgent", [&] { agents[i]->Advance(_crowd[i], seconds); });
    }
}

}  // namespace engine
