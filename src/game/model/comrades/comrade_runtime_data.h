#pragma once

#include "engine/assets/fields.h"

namespace game {

/// The saved record of one comrade.
struct ComradeRuntimeDataContainer {
    bool IsUnlock = false;
    int Level = 0;  ///< From 0.
    int Cards = 0;
    KR_FIELDS(IsUnlock, Level, Cards);
};

}  // namespace game
