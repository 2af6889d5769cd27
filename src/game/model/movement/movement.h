#pragma once

#include "engine/math/rotation.h"
#include "engine/math/vector.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"

namespace game {

/// Where a character heads this frame.
struct Movement : IEcsInit, IKRPoolRestore {
    Vec3 TargetPosition;
    float Magnitude = 0;
    float StraightSmooth = 0;
    float SideSmooth = 0;
    Vec3 PreviousPosition;
    Quat PreviousRotation = kIdentity;
    KR_FIELDS(TargetPosition, Magnitude, StraightSmooth, SideSmooth, PreviousPosition, PreviousRotation);

    void Init() {
        TargetPosition = kForward;
        Magnitude = 0;
    }
};

/// It stands still.
struct IsStay {};

struct LookAtDirection : IKRPoolRemove {
    Vec3 Direction;
    float AccelerationRotation = 0;  ///< The rate of the turn.
    bool UseAllAxis = false;         ///< Otherwise it stays upright.
};

/// An object that follows the player, for characters to look at.
struct LookGoal {};

/// The jump across a navigation link.
struct OffMeshLinkMovement {
    float JumpHeight = 0;    ///< Metres.
    float JumpDuration = 0;  ///< Seconds.
    bool IsJumping = false;
    float JumpProgression = 0;  ///< From 0 to 1.
    Vec3 StartPosition;
    Vec3 TargetPosition;
    KR_FIELDS(JumpHeight, JumpDuration);
};

struct UpdateAgentPositionStateRequest : IKREcsRequest {
    bool State = false;  ///< Whether the target's agent moves its object.
};

}  // namespace game
