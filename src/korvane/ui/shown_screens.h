#pragma once

#include <vector>

#include "korvane/ui/ui_ids.h"

namespace korvane {

class IKRUIService;

/// The screens that are drawn and Shown, from the back to the front: what a player has in front of him.
std::vector<KRScreen> ShownScreens(const IKRUIService& screens);

}  // namespace korvane
