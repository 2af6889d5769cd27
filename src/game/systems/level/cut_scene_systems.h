/*
 * Declares the systems that request, play, cast and put away cut scenes, and those that adapt the
 * input and the scene to them.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitActivatedTimelineSystem);

KR_DECLARE_SYSTEM(TimelinesDeactivateHandlerSystem);
KR_DECLARE_SYSTEM(StartMissionForTimelineHandlerSystem);
KR_DECLARE_SYSTEM(CompleteFinalWaveForTimelineHandlerSystem);
KR_DECLARE_SYSTEM(ActivateTimelineSystem);
KR_DECLARE_SYSTEM(ToggleInputDuringTimelineSystem);
KR_DECLARE_SYSTEM(DeactivateObjectsDuringTimelineSystem);
KR_DECLARE_SYSTEM(WaitTimelineActivationSystem);

}  // namespace game
