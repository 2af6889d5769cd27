#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <array>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/layers.h"

namespace engine {

/// Finds the running colliders near a place. Each layer has a tree of its own, which catches up with what has moved
/// only when it is searched. A collider stays in its tree while it is switched off, so pooling one allocates nothing.
class ColliderIndex {
public:
    /// Its visitors must change no collider.
    using Visitor = FunctionRef<void(Collider&, const Shape&)>;
    /// Returns how far the search still has to look.
    using CastVisitor = FunctionRef<float(Collider&, const Shape&)>;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    /// Its shape or place has changed.
    void Invalidate(Collider& collider);
    void Enable(Collider& collider);
    void ChangeLayer(Collider& collider);

    /// Rises in the order in which colliders woke, and is never used twice.
    static int SerialOf(const Collider& collider) { return collider._entry.serial; }

    /// All whose bounds may touch these.
    void VisitNear(const Bounds& bounds, LayerMask mask, Visitor visitor);
    /// All whose bounds may touch these on their way along a unit direction, roughly the nearest first.
    void VisitAlong(const Bounds& bounds, Vec3 direction, float maxDistance, LayerMask mask, CastVisitor visitor);

private:
    struct Layer {
        btDbvt tree;
        std::vector<Ref<Collider>> queue;
        int addedSinceBalance = 0;
    };
    struct Cast;

    void ForEachRoot(LayerMask mask, FunctionRef<void(const btDbvtNode&)> visitor);
    void CatchUp(int layer);
    static void Place(Collider& collider, Layer& layer);
    static void Visit(const btDbvtNode& node, const btDbvtVolume& volume, Visitor visitor);
    static void Visit(const btDbvtNode& node, Cast& cast);

    std::array<Layer, Layers::kCount> _layers;
    LayerMask _used;
    int _lastSerial = 0;
};

}  // namespace engine
