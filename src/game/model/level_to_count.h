#pragma once

#include "engine/assets/fields.h"

namespace game {

/// A row of a price table or of a table of weights.
struct LevelToCount {
    int level = 0;
    int count = 0;
    KR_FIELDS(level, count);
};

}  // namespace game
