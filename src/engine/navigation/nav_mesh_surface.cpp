/*
 * Picks the colliders that a mesh is baked from and tells the navigation world when the surface
 * comes, first runs and goes. The whole scene tree is searched from its root, so it does not
 * matter where in it the surface sits. The world keeps the collected solids and bakes from them.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/assets/json.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation_world.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Whatever moves by itself is left out, or its shape would stay in the mesh after it had gone. Box
// obstacles join the layout separately.
bool IsStatic(const Collider& collider) {
    const SceneObject& object = collider.GetObject();
    return collider.Kind() != ColliderKind::CharacterController && !object.GetComponentInParent<Rigidbody>() &&
           !object.GetComponentInParent<NavMeshAgent>() && !object.GetComponentInParent<NavMeshObstacle>();
}

const SceneObject& RootOf(const SceneObject& object) { return object.Parent() ? RootOf(*object.Parent()) : object; }

}  // namespace

std::vector<BakedSolid> NavMeshSurface::CollectSolids() const {
    std::vector<BakedSolid> solids;
    for (const Ref<Collider>& collider : RootOf(GetObject()).GetComponentsInChildren<Collider>()) {
        const int layer = collider->GetObject().Layer();
        if (_layers.Contains(layer) && collider->IsEnabled() && !collider->IsTrigger() && IsStatic(*collider)) {
            solids.push_back({collider->WorldShape(), _walkable.Contains(layer)});
        }
    }
    return solids;
}

void NavMeshSurface::OnLoaded(const Json& source) {
    constexpr float kFinestCell = 0.05f;
    if (_settings.cellSize < kFinestCell) source.At("cellSize").Fail("a cell is at least {} wide", kFinestCell);
    if (_settings.agentRadius < 0) source.At("agentRadius").Fail("a radius is not negative");
}

void NavMeshSurface::OnEnable() { NavigationWorld::Get().Add(*this); }
// A query may have baked while the scene was still waking, so the world checks here whether the
// solids are still the same.
void NavMeshSurface::OnFirstRun() { NavigationWorld::Get().FinishBaking(); }
void NavMeshSurface::OnDisable() { NavigationWorld::Get().Remove(*this); }

}  // namespace engine
