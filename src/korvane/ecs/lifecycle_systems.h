/*
 * Names the lifecycle systems so that a group can add them without seeing their classes.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace korvane {

KR_DECLARE_SYSTEM(AutoDestroySystem);
KR_DECLARE_SYSTEM(InitSystem);
KR_DECLARE_SYSTEM(DestroyTimerSystem);
KR_DECLARE_SYSTEM(DestroySystem);

}  // namespace korvane
