#pragma once

#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"

namespace game {

struct HealSelfRequest {
    float Value = 0;
    float Restored = 0;  ///< What the heal gave back of `Value` once health was capped; set by the heal itself.
};

/// Until regeneration resumes.
struct RefillDelayTimer : IKREcsTimer, IKRPoolRemove {};

struct MedicineChest {
    float PercentValue = 0;  ///< The part of the maximum health that it restores, from 0 to 1.
    KR_FIELDS(PercentValue);
};

/// Heals whoever stands near it.
struct MedicalDevice {
    float HealDelay = 0;    ///< Seconds between heals.
    float HealPercent = 0;  ///< Per cent of the maximum health.
    KR_FIELDS(HealDelay, HealPercent);
};

struct HealDelayTimer : IKREcsTimer {};

struct HealthBar {
    Ref<SceneObject> root;
    Ref<Renderer> healthBar;  ///< Its material shows the fill.
    Ref<Text> healthText;
    KR_FIELDS(root, Optional(healthBar), Optional(healthText));
};

struct UpdateHealthBarRequest : IKREcsRequest {};

}  // namespace game
