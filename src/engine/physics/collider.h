#pragma once

#include <memory>

#include "engine/core/enum.h"
#include "engine/physics/contact.h"
#include "engine/physics/shape.h"
#include "engine/scene/component.h"

struct btDbvtNode;

namespace engine {

class Rigidbody;

enum class ColliderKind { Box, Sphere, Capsule, CharacterController };

/// Gives its object a shape that queries find and bodies hit. It follows the object's pose, scale and layer.
class Collider : public Component {
public:
    virtual ColliderKind Kind() const = 0;
    /// As authored, without the object's scale; 0 for a box.
    virtual float Radius() const { return 0; }

    /// A trigger blocks nothing.
    bool IsTrigger() const { return _isTrigger; }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center);

    /// Where the object is now, even if the collider is disabled.
    Shape WorldShape() const;
    Bounds WorldBounds() const { return WorldShape().GetBounds(); }

    /// The body that it is part of: that of its object, or else of the nearest ancestor.
    Ref<Rigidbody> AttachedBody() const { return _body; }

    /// The simulation moves it.
    bool IsDynamic() const;

    /// Contacts are worked out only for the colliders that have been asked for this.
    ContactSignals& Contacts();

protected:
    /// To be called when a field that the shape depends on has changed.
    void Reshape();

private:
    friend class ColliderIndex;
    friend class Rigidbody;
    friend class Simulation;

    /// Its part of the index of all colliders.
    struct Entry {
        Shape shape;
        btDbvtNode* leaf = nullptr;
        int layer = 0;
        int serial = 0;  ///< Colliders in the order in which they woke.
        bool stale = true;
        bool queued = false;
    };

    /// About the origin and unturned, at a scale that is not negative.
    virtual Shape ScaledShape(Vec3 scale) const = 0;

    void OnWake() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void OnMoved() final;
    void OnLayerChanged() final;
    void OnParentChanged() final { FindBody(); }

    void FindBody();
    void ReshapeBody();

    Vec3 _center;
    bool _isTrigger = false;
    KR_FIELDS(_center, _isTrigger);

    Entry _entry;
    Ref<Rigidbody> _body;
    bool _changeNoted = false;  ///< By the simulation, for its next step.
    std::unique_ptr<ContactSignals> _contacts;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 size, Vec3 center = kZero) : _size(size) { SetCenter(center); }

    ColliderKind Kind() const override { return ColliderKind::Box; }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size);

private:
    Shape ScaledShape(Vec3 scale) const override;

    Vec3 _size = kOne;
    KR_DERIVED_FIELDS(Collider, _size);
};

/// Its radius grows with the largest of the object's scales.
class SphereCollider final : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Sphere; }
    float Radius() const override { return _radius; }

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
    KR_DERIVED_FIELDS(Collider, _radius);
};

KR_ENUM(CapsuleAxis, X, Y, Z);

class CapsuleCollider : public Collider {
public:
    ColliderKind Kind() const override { return ColliderKind::Capsule; }
    float Radius() const override { return _radius; }
    /// From tip to tip.
    float Height() const { return _height; }

private:
    Shape ScaledShape(Vec3 scale) const override;

    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _axis = CapsuleAxis::Y;
    KR_DERIVED_FIELDS(Collider, _radius, _height, _axis);
};

}  // namespace engine
