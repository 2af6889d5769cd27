#pragma once

#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"
#include "korvane/ui/ui_ids.h"

namespace game {

/// Where the camera turns, and for how long, when this one dies, arrives or blows up.
struct CameraFocusByTag {
    KRTag targetTag;
    float duration = 0;  ///< Seconds.
    KR_FIELDS(targetTag, duration);
};

/// The camera target with this tag wins while the timer runs.
struct FocusOnCameraTargetTag : IKREcsTimer {
    KRTag focusTag;
    KR_DERIVED_FIELDS(IKREcsTimer, focusTag);
};

struct FocusDelayTimer : IKREcsTimer {};

/// A camera target wins while someone stands still in this zone.
struct InteractionZoneCameraTarget {
    int targetPriority = 0;
    Ref<SceneObject> cameraTargetObject;
    KR_FIELDS(targetPriority, cameraTargetObject);
};

/// This camera target wins while a screen shows.
struct ScreenCameraTarget {
    int targetPriority = 0;
    KRScreen targetScreen;
    bool active = false;
    KR_FIELDS(targetPriority, targetScreen, active);
};

}  // namespace game
