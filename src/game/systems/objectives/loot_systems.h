/*
 * Declares the systems that reset, raise and show item counts and pay bounties.
 */
#pragma once

#include "korvane/ecs/system.h"

namespace game {

KR_DECLARE_SYSTEM(InitTemporaryItemSystem);
KR_DECLARE_SYSTEM(IncreaseTemporaryItemSystem);
KR_DECLARE_SYSTEM(IncreaseItemSystem);
KR_DECLARE_SYSTEM(ItemLabelUISystem);
KR_DECLARE_SYSTEM(AddItemsOnDieSystem);

}  // namespace game
