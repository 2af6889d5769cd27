/*
 * Finds colliders by their bounds, with one bounding-volume tree for each layer. A change to a
 * collider only marks its entry stale and, if it is running, puts it in its layer's queue. The
 * next search that includes the layer empties that queue, refits or inserts the leaves, and only
 * then walks the tree. Add has to come first, because it sets the serial and the layer that the
 * other calls rely on.
 */
#include "engine/physics/collider_index.h"

#include <bit>

#include "engine/physics/bullet_math.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kRounding = 0.01f;  ///< Keeps what only just touches inside the bounds.
constexpr float kLeeway = 0.5f;     ///< A collider that has moved can go this much further before the tree changes.

/// Far beyond any level. The tree cannot be balanced with leaves much further apart, nor with leaves that are not
/// finite, so what content sends out there is kept at this edge.
constexpr float kWorldEdge = 1e5f;

// The negated test also catches NaN, which fails every comparison and so ends up at `least`.
Vec3 WithinWorld(Vec3 point, float least) {
    for (int axis = 0; axis < 3; ++axis) {
        float& value = point[axis];
        if (!(value >= least && value <= kWorldEdge)) value = value > 0 ? kWorldEdge : least;
    }
    return point;
}

// Centre and extents are limited separately. Search bounds in VisitNear pass through here too, so
// a search beyond the edge still meets what was kept at it.
btDbvtVolume VolumeOf(const Bounds& bounds) {
    const Vec3 center = WithinWorld(bounds.center, -kWorldEdge);
    return btDbvtVolume::FromCE(ToBullet(center), ToBullet(WithinWorld(bounds.extents, 0) + kRounding));
}

// Components near zero become 1e-20, so (0, 0, 1) gives (1e20, 1e20, 1). An infinite inverse could
// meet a zero difference in DistanceTo and make NaN.
Vec3 SafeInverse(Vec3 direction) {
    constexpr float kLeast = 1e-20f;
    return 1.0f / glm::mix(direction, Vec3(kLeast), glm::lessThan(glm::abs(direction), Vec3(kLeast)));
}

}  // namespace

struct ColliderIndex::Cast {
    Bounds start;
    Vec3 inverseDirection;
    float maxDistance;
    CastVisitor visitor;

    /// How far the moving bounds go before they touch the node's; negative if they never do.
    float DistanceTo(const btDbvtNode& node) const {
        // Growing the node by the moving extents lets the moving bounds count as a point. With
        // extents 1, a start at 0 and a node from 4 to 6 on x, a move along +x enters at 3 and
        // leaves at 7.
        const Vec3 low = (FromBullet(node.volume.Mins()) - start.extents - start.center) * inverseDirection;
        const Vec3 high = (FromBullet(node.volume.Maxs()) + start.extents - start.center) * inverseDirection;
        const Vec3 enters = glm::min(low, high);
        const Vec3 leaves = glm::max(low, high);
        // The 0 stands for a start inside the node. A node that lies behind has a negative exit,
        // so it fails the comparison below.
        const float entered = std::max(std::max(enters.x, enters.y), std::max(enters.z, 0.0f));
        return entered <= std::min(std::min(leaves.x, leaves.y), leaves.z) ? entered : -1;
    }

    bool Reaches(float distance) const { return distance >= 0 && distance <= maxDistance; }
};

void ColliderIndex::Add(Collider& collider) {
    collider._entry.serial = ++_lastSerial;
    collider._entry.layer = collider.GetObject().Layer();
}

// Uses the layer in the entry, not the object's, since that is where the leaf and the queue item
// are. Both marks are reset, so a second call does nothing.
void ColliderIndex::Remove(Collider& collider) {
    Collider::Entry& entry = collider._entry;
    Layer& layer = _layers[entry.layer];
    if (entry.leaf) layer.tree.remove(std::exchange(entry.leaf, nullptr));
    if (std::exchange(entry.queued, false)) std::erase(layer.queue, Ref(collider));
}

void ColliderIndex::Invalidate(Collider& collider) {
    collider._entry.stale = true;
    if (collider.IsRunning()) Enable(collider);
}

void ColliderIndex::Enable(Collider& collider) {
    Collider::Entry& entry = collider._entry;
    // A collider that was switched off and on unchanged is not stale, and its leaf still fits. The
    // exchange keeps a collider from being queued twice.
    if (!entry.stale || std::exchange(entry.queued, true)) return;
    _layers[entry.layer].queue.emplace_back(collider);
    _used = _used | LayerMask::Of(entry.layer);
}

void ColliderIndex::ChangeLayer(Collider& collider) {
    // Must run before the entry's layer is overwritten, or it would look in the wrong tree.
    Remove(collider);
    collider._entry.layer = collider.GetObject().Layer();
    Invalidate(collider);
}

void ColliderIndex::VisitNear(const Bounds& bounds, LayerMask mask, Visitor visitor) {
    const btDbvtVolume volume = VolumeOf(bounds);
    ForEachRoot(mask, [&](const btDbvtNode& root) { Visit(root, volume, visitor); });
}

void ColliderIndex::VisitAlong(const Bounds& bounds, Vec3 direction, float maxDistance, LayerMask mask,
                               CastVisitor visitor) {
    // One Cast serves all layers, so a distance shortened by a hit in one also prunes the next.
    Cast cast{bounds, SafeInverse(direction), maxDistance, visitor};
    ForEachRoot(mask, [&](const btDbvtNode& root) {
        if (cast.Reaches(cast.DistanceTo(root))) Visit(root, cast);
    });
}

void ColliderIndex::ForEachRoot(LayerMask mask, FunctionRef<void(const btDbvtNode&)> visitor) {
    // Clears the lowest set bit each round: 0b1010 visits layer 1, then layer 3.
    for (std::uint32_t left = mask.bits & _used.bits; left != 0; left &= left - 1) {
        const int layer = std::countr_zero(left);
        // Comes before the root is read, as catching up can replace it.
        if (!_layers[layer].queue.empty()) CatchUp(layer);
        if (const btDbvtNode* root = _layers[layer].tree.m_root) visitor(*root);
    }
}

void ColliderIndex::CatchUp(int index) {
    constexpr int kSmallTree = 8;  // leaves

    Layer& layer = _layers[index];
    for (const Ref<Collider>& collider : layer.queue) {
        // Reset even for a collider that is not running. It stays stale, so Enable can queue it
        // again.
        collider->_entry.queued = false;
        if (collider->IsRunning()) Place(*collider, layer);
    }
    layer.queue.clear();

    // Walls that are added row by row make a lopsided tree.
    if (layer.addedSinceBalance > std::max(kSmallTree, layer.tree.m_leaves / 2)) {
        layer.tree.optimizeTopDown(kSmallTree);
        layer.addedSinceBalance = 0;
    }
}

void ColliderIndex::Place(Collider& collider, Layer& layer) {
    Collider::Entry& entry = collider._entry;
    entry.shape = collider.WorldShape();
    entry.stale = false;
    btDbvtVolume volume = VolumeOf(entry.shape.GetBounds());
    if (entry.leaf) {
        // Changes nothing while the old leaf still contains the volume; otherwise the new one is
        // widened by the leeway. A first insertion gets none, so what never moves keeps tight
        // bounds.
        layer.tree.update(entry.leaf, volume, kLeeway);
    } else {
        // The leaf holds a bare pointer, so Remove must be called before the collider is
        // destroyed.
        entry.leaf = layer.tree.insert(volume, &collider);
        ++layer.addedSinceBalance;
    }
}

void ColliderIndex::Visit(const btDbvtNode& node, const btDbvtVolume& volume, Visitor visitor) {
    if (!Intersect(node.volume, volume)) return;
    if (node.isinternal()) {
        for (const btDbvtNode* child : node.childs) Visit(*child, volume, visitor);
    } else if (Collider& collider = *static_cast<Collider*>(node.data); collider.IsRunning()) {
        visitor(collider, collider._entry.shape);
    }
}

void ColliderIndex::Visit(const btDbvtNode& node, Cast& cast) {
    if (node.isinternal()) {
        // Both are measured first, but Reaches is asked just before each descent. With distances 2
        // and 5, a hit at 3 in the nearer child spares the other.
        const std::array distances{cast.DistanceTo(*node.childs[0]), cast.DistanceTo(*node.childs[1])};
        const int nearer = distances[1] < distances[0];
        for (const int child : {nearer, 1 - nearer}) {
            if (cast.Reaches(distances[child])) Visit(*node.childs[child], cast);
        }
    } else if (Collider& collider = *static_cast<Collider*>(node.data); collider.IsRunning()) {
        cast.maxDistance = cast.visitor(collider, collider._entry.shape);
    }
}

}  // namespace engine
