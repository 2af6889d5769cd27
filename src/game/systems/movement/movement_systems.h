/*
 * Declares the movement systems by name for use in other sources; CharacterMovementAnimationSystem
 * is defined in gait.cpp.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(MovementSystem);
KR_DECLARE_SYSTEM(ApplyMovementSystem);
KR_DECLARE_SYSTEM(OffMeshLinkMovementSystem);
KR_DECLARE_SYSTEM(ControlAgentPositionUpdatingSystem);
KR_DECLARE_SYSTEM(LookAtDirectionSystem);
KR_DECLARE_SYSTEM(RotationSystem);
KR_DECLARE_SYSTEM(SetLookGoalToPlayerSystem);
KR_DECLARE_SYSTEM(CharacterMovementAnimationSystem);

}  // namespace game
