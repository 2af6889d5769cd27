/*
 * Makes the systems for choosing, following and marking targets known by name, along with the
 * attack indicator.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(FindTargetSystem);
KR_DECLARE_SYSTEM(FollowTargetSystem);
KR_DECLARE_SYSTEM(EnableAttackTargetMarkerSystem);
KR_DECLARE_SYSTEM(ProcessAttackTargetMarkerSystem);
KR_DECLARE_SYSTEM(DisableAttackTargetMarkerSystem);
KR_DECLARE_SYSTEM(AttackIndicatorSystem);

}  // namespace game
