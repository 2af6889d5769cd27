/*
 * Makes the wave systems known by name to code that does not see their classes, which are defined
 * in source files.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(StartWavesHandlerSystem);
KR_DECLARE_SYSTEM(WaveDelaySystem);
KR_DECLARE_SYSTEM(WavePreparationSystem);
KR_DECLARE_SYSTEM(WaveSpawnSystem);
KR_DECLARE_SYSTEM(CheckUsualWaveCleaningSystem);

KR_DECLARE_SYSTEM(CompleteUsualWaveHandlerSystem);
KR_DECLARE_SYSTEM(StartFinalWaveSystem);
KR_DECLARE_SYSTEM(CheckFinalWaveCompleteSystem);

KR_DECLARE_SYSTEM(SpawnComradeOnLevelSystem);

}  // namespace game
