#pragma once

#include "engine/core/enum.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

namespace engine {

/// A Cylinder pushes agents out of its radius and may move or grow every frame; paths ignore it.
/// A Box, such as a door, is cut out of the mesh, which is rebuilt around it whenever it comes, goes or moves.
KR_ENUM(ObstacleShape, Cylinder, Box);

/// Keeps agents out while it is running. The colliders of its object and of the descendants are not baked.
class NavMeshObstacle final : public Component {
public:
    NavMeshObstacle() = default;
    /// A box.
    explicit NavMeshObstacle(Vec3 size, Vec3 center = kZero)
        : _shape(ObstacleShape::Box), _center(center), _size(size) {}

    bool IsBox() const { return _shape == ObstacleShape::Box; }
    /// Of a cylinder; the object's scale does not count.
    float Radius() const { return _radius; }
    void SetRadius(float radius) { _radius = radius; }

    Vec3 WorldCenter() const;
    Shape WorldBox() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    ObstacleShape _shape = ObstacleShape::Cylinder;
    Vec3 _center;
    Vec3 _size = kOne;
    float _radius = 1;
    KR_FIELDS(_shape, _center, _size, _radius);
};

}  // namespace engine
