#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/core/module.h"
#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

struct PhysicsWorld;

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Colliders and bodies. Queries see every running collider where its object is now; an empty mask finds nothing.
/// Those that fill a buffer return how many entries they wrote, and allocate nothing.
class Physics : public Module<Physics> {
public:
    Physics();
    ~Physics();

    /// The nearest hit. The direction may have any length, and zero hits nothing. A collider that holds the origin is
    /// ignored.
    static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::Everything());
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             LayerMask mask = LayerMask::Everything()) {
        return Raycast(ray.origin, ray.direction, maxDistance, mask);
    }

    /// All that a moving sphere touches, nearest first. What it overlaps from the start is hit at distance 0, even
    /// with a zero direction.
    static int SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                             LayerMask mask);

    /// In the order in which the colliders woke.
    static int Overlap(const Shape& shape, std::span<Ref<Collider>> found, LayerMask mask);
    static int OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> found, LayerMask mask) {
        return Overlap(Shape::Sphere(center, radius), found, mask);
    }

    // From the content's "physics" file.

    static Vec3 Gravity();
    static bool QueriesHitTriggers();
    static void SetQueriesHitTriggers(bool hit);
    static LayerMask CollidingWith(int layer);

    /// Moves the bodies by one fixed step, and then reports contacts.
    void Step();

private:
    friend struct PhysicsWorld;

    std::unique_ptr<PhysicsWorld> _world;
};

}  // namespace engine
