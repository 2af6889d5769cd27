#pragma once

#include <vector>

#include "game/ids/namespace.h"
#include "korvane/tags/tag.h"

namespace game {

/// The object is hidden during these steps.
struct LockByTutorialSteps {
    std::vector<KRTag> TutorialSteps;
    KR_FIELDS(TutorialSteps);
};

/// The object shows during these steps.
struct UnlockByTutorialSteps {
    std::vector<KRTag> TutorialSteps;
    KR_FIELDS(TutorialSteps);
};

struct DeactivateColliderOnTutorialStep {
    std::vector<KRTag> TutorialSteps;
    KR_FIELDS(TutorialSteps);
};

struct DeactivateInteractionOnTutorialStep {
    KRTag TutorialStep;
    KR_FIELDS(TutorialStep);
};

}  // namespace game
