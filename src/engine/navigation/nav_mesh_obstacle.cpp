/*
 * Lists the obstacle with the navigation world while it is enabled; only a box makes the layout
 * stale, since cylinders are not part of it.
 */
#include "engine/navigation/nav_mesh_obstacle.h"

#include "engine/navigation/navigation_world.h"
#include "engine/scene/scene_object.h"

namespace engine {

Vec3 NavMeshObstacle::WorldCenter() const { return GetObject().TransformPoint(_center); }

Shape NavMeshObstacle::WorldBox() const {
    // The box is given by its half size: a size of 2 at scale 3 gives 3.
    return Shape::Box(WorldCenter(), _size * GetObject().WorldScale() * 0.5f, GetObject().Rotation());
}

void NavMeshObstacle::OnEnable() {
    WatchPose();
    NavigationWorld::Get().obstacles.emplace_back(*this);
    if (IsBox()) NavigationWorld::Get().InvalidateLayout();
}

void NavMeshObstacle::OnDisable() {
    std::erase(NavigationWorld::Get().obstacles, Ref(*this));
    if (IsBox()) NavigationWorld::Get().InvalidateLayout();
}

void NavMeshObstacle::OnMoved() {
    if (IsBox() && IsRunning()) NavigationWorld::Get().InvalidateLayout();
}

}  // namespace engine
