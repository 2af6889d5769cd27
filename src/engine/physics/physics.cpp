/*
 * Answers rays, sphere sweeps and overlaps, and runs the fixed step. The index offers colliders
 * whose bounds may be touched, and each query then tests their exact shapes. Queries that fill a
 * buffer gather their hits in a list shared through PhysicsWorld, which Deliver sorts, copies out
 * and empties.
 */
#include "engine/physics/physics.h"

#include <tuple>

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {
namespace {

bool IsSeen(const Collider& collider) { return !collider.IsTrigger() || Physics::QueriesHitTriggers(); }

// The sum is not finite if either part is not, so one test covers both.
bool IsUsable(const Shape& shape) { return IsFinite(shape.center) && IsFinite(shape.core + shape.radius); }

/// Zero for anything that is no direction.
Vec3 HeadingOf(Vec3 direction) { return IsFinite(direction) ? Normalized(direction) : kZero; }

/// Sorts what a query found by distance and then by age, and hands over as much as fits.
template <class Entry, class Convert>
int Deliver(std::vector<PhysicsWorld::Found>& found, std::span<Entry> buffer, Convert convert) {
    // The serial settles ties: of two hits at distance 0, serial 3 comes before serial 7.
    std::ranges::sort(found, {}, [](const auto& entry) { return std::tuple(entry.hit.distance, entry.serial); });
    // Sorting came first, so a buffer of 3 gets the nearest 3 of 5 hits, and 3 is returned.
    const int count = std::min(Count(found), Count(buffer));
    for (int i = 0; i < count; ++i) buffer[i] = convert(found[i].hit);
    // The next query expects an empty list. Clearing keeps its memory for reuse.
    found.clear();
    return count;
}

}  // namespace

Physics::Physics() : _world(std::make_unique<PhysicsWorld>()) {
    TypeRegistry::Get().Add<BoxCollider, SphereCollider, CapsuleCollider, CharacterController, Rigidbody>();
}

// Defined here because unique_ptr needs the complete PhysicsWorld to delete it, and the header
// only declares that type.
Physics::~Physics() = default;

std::optional<RaycastHit> Physics::Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask) {
    // A ray is the sweep of a sphere with radius 0.
    const Shape point = Shape::Sphere(origin, 0);
    const Vec3 heading = HeadingOf(direction);
    if (heading == kZero || !IsUsable(point)) return {};

    std::optional<RaycastHit> nearest;
    const auto test = [&](Collider& collider, const Shape& shape) {
        const auto impact = IsSeen(collider) ? FirstImpact(point, heading, maxDistance, shape) : std::nullopt;
        // An impact at distance 0 may mean that the origin is on the surface or inside. Only a
        // negative gap, which means inside, is ignored.
        if (!impact || (impact->distance == 0 && GapBetween(point, shape).distance < 0)) return maxDistance;
        nearest = {collider, origin + heading * impact->distance, impact->normal, impact->distance};
        // Shortens both the later impact tests and the index's walk. After a hit at 12, a collider
        // 20 away can no longer win.
        return maxDistance = impact->distance;
    };
    PhysicsWorld::Get().index.VisitAlong({origin, kZero}, heading, maxDistance, mask, test);
    return nearest;
}

int Physics::SphereCastAll(Vec3 origin, float radius, Vec3 direction, std::span<RaycastHit> hits, float maxDistance,
                           LayerMask mask) {
    const Shape sphere = Shape::Sphere(origin, radius);
    const Vec3 heading = HeadingOf(direction);
    if (!IsUsable(sphere)) return 0;
    // Without a heading, only what the sphere already overlaps can be hit.
    if (heading == kZero) maxDistance = 0;

    PhysicsWorld& world = PhysicsWorld::Get();
    const auto test = [&](Collider& collider, const Shape& shape) {
        if (!IsSeen(collider)) return maxDistance;
        const Gap gap = GapBetween(sphere, shape);
        // Overlap is settled first, since FirstImpact finds nothing when the sphere moves away
        // from what it overlaps.
        const auto impact = gap.distance <= 0 ? Impact{0, gap.normal, gap.point}  //
                                              : FirstImpact(sphere, heading, maxDistance, shape);
        if (!impact) return maxDistance;
        world.found.push_back(
            {ColliderIndex::SerialOf(collider), {collider, impact->point, impact->normal, impact->distance}});
        // Unlike in Raycast, the distance is never shortened, because every hit along the way is
        // wanted.
        return maxDistance;
    };
    world.index.VisitAlong(sphere.GetBounds(), heading, maxDistance, mask, test);
    return Deliver(world.found, hits, std::identity());
}

int Physics::Overlap(const Shape& shape, std::span<Ref<Collider>> found, LayerMask mask) {
    if (!IsUsable(shape)) return 0;
    PhysicsWorld& world = PhysicsWorld::Get();
    world.index.VisitNear(shape.GetBounds(), mask, [&](Collider& collider, const Shape& other) {
        if (!IsSeen(collider) || GapBetween(shape, other).distance > 0) return;
        // The distance stays 0, so Deliver sorts by serial alone.
        world.found.push_back({ColliderIndex::SerialOf(collider), {collider}});
    });
    return Deliver(world.found, found, [](const RaycastHit& hit) { return hit.collider; });
}

Vec3 Physics::Gravity() { return PhysicsWorld::Get().Settings().gravity; }
bool Physics::QueriesHitTriggers() { return PhysicsWorld::Get().Settings().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsWorld::Get().Settings().queriesHitTriggers = hit; }
LayerMask Physics::CollidingWith(int layer) { return At(PhysicsWorld::Get().Settings().collidingWith, layer); }

void Physics::Step() {
    Guarded("Physics", [&] {
        _world->simulation.Step();
        // Reads the poses and velocities that the simulation has just left; run earlier, it would
        // report those of the step before.
        _world->contacts.Step();
    });
}

}  // namespace engine
