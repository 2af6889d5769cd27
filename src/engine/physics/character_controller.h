#pragma once

#include "engine/physics/collider.h"

namespace engine {

/// An upright capsule that the game moves by hand. The solid colliders of the layers that collide with its own stop
/// it; dynamic bodies do not, and are shoved aside.
class CharacterController final : public CapsuleCollider {
public:
    ColliderKind Kind() const override { return ColliderKind::CharacterController; }

    /// Moves the object as far as it can, sliding along what is in the way. Does nothing unless it is running.
    void Move(Vec3 displacement);
    /// The last move ended on something that it can stand on.
    bool IsGrounded() const { return _grounded; }

private:
    float _stepOffset = 0.4f;  ///< The highest ledge that it walks onto.
    float _slopeLimit = 45;    ///< Degrees.
    KR_DERIVED_FIELDS(CapsuleCollider, _stepOffset, _slopeLimit);

    bool _grounded = false;
};

}  // namespace engine
