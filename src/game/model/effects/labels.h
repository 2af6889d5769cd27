#pragma once

#include <vector>

#include "game/model/engine_classes.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

/// A label that floats in the world.
struct LabelUI {
    Ref<Text> text;
    Ref<SpriteRenderer> image;
    KR_FIELDS(text, Optional(image));
};

struct HealthChangeLabel {
    float posY = 0;  ///< Metres above its feet.
    KR_FIELDS(posY);
};

struct HealthLabelUI {
    KRPrefab labelPrefab;
    float delayToDestroy = 0;  ///< Seconds.
    KR_FIELDS(labelPrefab, delayToDestroy);
};

/// The label that shows what it paid out.
struct ItemLabelUI {
    KRPrefab labelPrefab;
    float delayToDestroy = 0;  ///< Seconds.
    KR_FIELDS(labelPrefab, delayToDestroy);
};

/// Turns an object to face the camera.
struct LookView {
    Ref<SceneObject> target;
    bool IsChildTransform = false;  ///< It takes the camera's own orientation.
    bool AlwaysUpdate = false;      ///< Otherwise it turns once.
    KR_FIELDS(target, IsChildTransform, AlwaysUpdate);
};

/// Shows a countdown of the time service.
struct TimerView {
    KRTag tag;
    Ref<Text> text;
    std::vector<Ref<SceneObject>> enableObjectsDuringTimer;
    std::vector<Ref<SceneObject>> disableObjectsDuringTimer;
    KR_FIELDS(tag, text, enableObjectsDuringTimer, disableObjectsDuringTimer);
};

}  // namespace game
