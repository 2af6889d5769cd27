#pragma once

#include "korvane/ecs/system.h"

namespace korvane {

// These four open the fixed group,
KR_DECLARE_SYSTEM(KRPhysics3DTriggerCastSystem);
KR_DECLARE_SYSTEM(KRPhysics3DTriggerInactiveCastSystem);
KR_DECLARE_SYSTEM(Physics3DTriggerInterpolationCastSystem);
KR_DECLARE_SYSTEM(Physics3DTriggerInactiveInterpolationCastSystem);
// and this one closes it. Whatever reads contact events stands between them.
KR_DECLARE_SYSTEM(KRPhysics3DCleanSystem);

}  // namespace korvane
