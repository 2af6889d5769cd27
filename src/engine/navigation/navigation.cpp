/*
 * Answers path queries from outside and drives the agents each frame, both through the mesh of the
 * navigation world. Each query first snaps its start to the mesh, which may bake or update it. A
 * path then leads to the nearest point on the start's island, while the status tells whether the
 * goal itself snaps to that island.
 */
#include "engine/navigation/navigation.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_link.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/navigation/navigation_world.h"

namespace engine {
namespace {

std::optional<MeshPoint> Snap(Vec3 position, float radius = Navigation::kSnapDistance) {
    const NavMesh* mesh = NavigationWorld::Get().Mesh();
    return mesh ? mesh->Nearest(position, radius) : std::nullopt;
}

}  // namespace

Navigation::Navigation() : _world(std::make_unique<NavigationWorld>()) {
    TypeRegistry::Get().Add<NavMeshSurface, NavMeshAgent, NavMeshObstacle, NavMeshLink>();
}

Navigation::~Navigation() = default;

std::optional<Vec3> Navigation::NearestPoint(Vec3 position, float radius) {
    const std::optional<MeshPoint> point = Snap(position, radius);
    return point ? std::optional(point->position) : std::nullopt;
}

PathStatus Navigation::StatusOfPath(Vec3 from, Vec3 to) {
    const std::optional<MeshPoint> start = Snap(from);
    if (!start || !IsFinite(to)) return PathStatus::None;
    const std::optional<MeshPoint> end = Snap(to);
    // A goal 8 units off the mesh does not snap, so it is Partial, though FindPath still leads to
    // the nearest point that can be reached.
    const bool leadsThere = end && NavigationWorld::Get().Mesh()->AreConnected(start->polygon, end->polygon);
    return leadsThere ? PathStatus::Complete : PathStatus::Partial;
}

NavPath Navigation::FindPath(Vec3 from, Vec3 to) {
    const std::optional<MeshPoint> start = Snap(from);
    if (!start) return {};
    // There is a mesh, or the start would not have been found.
    NavMesh& mesh = *NavigationWorld::Get().Mesh();
    const std::optional<MeshPoint> goal = mesh.NearestReachable(to, start->polygon);
    if (!goal) return {};
    return {StatusOfPath(from, to), mesh.FindCorners(*start, *goal)};
}

void Navigation::Update() {
    Guarded("Navigation", [&] { _world->MoveAgents(Time::Delta()); });
}

}  // namespace engine
