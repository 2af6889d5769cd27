/*
 * Lists the link with the navigation world while it is enabled and marks the layout stale when it
 * comes, goes or moves; the ends are worked out from the object's pose whenever they are asked
 * for.
 */
#include "engine/navigation/nav_mesh_link.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 NavMeshLink::WorldStart() const { return GetObject().TransformPoint(_start); }
Vec3 NavMeshLink::WorldEnd() const { return GetObject().TransformPoint(_end); }

void NavMeshLink::OnEnable() {
    WatchPose();
    NavigationWorld::Get().links.emplace_back(*this);
    NavigationWorld::Get().InvalidateLayout();
}

void NavMeshLink::OnDisable() {
    std::erase(NavigationWorld::Get().links, Ref(*this));
    NavigationWorld::Get().InvalidateLayout();
}

void NavMeshLink::OnMoved() {
    if (IsRunning()) NavigationWorld::Get().InvalidateLayout();
}

}  // namespace engine
