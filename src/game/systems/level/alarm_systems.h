/*
 * Declares the alarm's systems, so that other code can name them without their classes.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(AlarmTimerSystem);
KR_DECLARE_SYSTEM(FakeAlarmDelaySystem);
KR_DECLARE_SYSTEM(AlarmExpiredHandlerSystem);
KR_DECLARE_SYSTEM(PlayerReviveHandlerSystem);
KR_DECLARE_SYSTEM(StopAlarmTimerAfterDefuseBombSystem);
KR_DECLARE_SYSTEM(PauseAlarmTimerSystem);
KR_DECLARE_SYSTEM(ForceStopAlarmTimerSystem);

// Spreads fights among enemies; it neither reads nor changes the AlarmTimer.
KR_DECLARE_SYSTEM(EnemyAlarmSystem);

}  // namespace game
