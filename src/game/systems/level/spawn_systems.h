/*
 * Declares the systems that spawn_points.cpp and visibility.cpp define.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(SpawnPointSystem);
KR_DECLARE_SYSTEM(SpawnAnimScaleSystem);

KR_DECLARE_SYSTEM(VisibilityCheckSystem);

}  // namespace game
