/*
 * Names the zone systems through KR_DECLARE_SYSTEM, while the classes themselves can stay in
 * source files, as those for admission and feedback do beside their KR_SYSTEM lines.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InteractionZoneSystem);
KR_DECLARE_SYSTEM(InteractionZoneTimerSystem);
KR_DECLARE_SYSTEM(TrackableInteractionZoneSystem);
KR_DECLARE_SYSTEM(InteractingProgressBarSystem);
KR_DECLARE_SYSTEM(TriggerZoneBounceEffectSystem);
KR_DECLARE_SYSTEM(SlidingDoorsAnimationSystem);
KR_DECLARE_SYSTEM(InteractionZoneToggleUISystem);
KR_DECLARE_SYSTEM(LobbyExitSystem);
KR_DECLARE_SYSTEM(PayZoneSystem);
KR_DECLARE_SYSTEM(InteractionZoneLootCaseSystem);

}  // namespace game
