#pragma once

#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/math/vector.h"

namespace engine {

class Collider;
class SceneObject;

/// A contact begins in one fixed step, continues in each of the following, and ends in the first one without it.
enum class ContactPhase { Begin, Continue, End };

/// A touch between two solid colliders, of which at least one belongs to a dynamic body.
struct Collision {
    Ref<Collider> collider;   ///< The other one.
    Ref<SceneObject> object;  ///< The other collider's.
    Vec3 point;
    Vec3 normal;            ///< Away from the other.
    Vec3 relativeVelocity;  ///< Of the other, after the step.
};

/// What one collider touches. Only layers that collide make contacts, and a destroyed collider's end without a word.
struct ContactSignals {
    /// With the other collider, when either of the two is a trigger.
    Signal<ContactPhase, Ref<Collider>> Triggered;
    Signal<ContactPhase, Collision> Collided;
};

}  // namespace engine
