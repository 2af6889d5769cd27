#pragma once

#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

/// An amount of one item: a price, a reward or loot.
struct ItemData {
    KRTag ItemTag;
    int Value = 0;
    KR_FIELDS(ItemTag, Value);
};

}  // namespace game
