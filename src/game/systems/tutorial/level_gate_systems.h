/*
 * Declares the three systems that gate waves, zones and the save-zone hint.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(ControlWaveWorkingOnTutorialLevelSystem);
KR_DECLARE_SYSTEM(DeactivateInteractionsInTutorialSystem);
KR_DECLARE_SYSTEM(HintForMoveToSaveZoneSystem);

}  // namespace game
