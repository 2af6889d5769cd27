#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/model/items/item_data.h"
#include "game/model/tutorial/tutorial_condition.h"
#include "korvane/core/database.h"

namespace game {

using TutorialConditions = std::vector<std::unique_ptr<ITutorialCondition>>;

struct TutorialStepData {
    KRTag stepTag;
    std::vector<ItemData> rewardData;
    TutorialConditions startedConditions;    ///< All must hold.
    TutorialConditions completedConditions;  ///< All must hold.
    TutorialConditions revertConditions;     ///< Any one makes the step wait for its start again.
    std::string analyticsName;
    KR_FIELDS(Required(stepTag), rewardData, startedConditions, completedConditions, revertConditions, analyticsName);
};

class TutorialDatabase final : public KRDatabase {
public:
    std::vector<TutorialStepData> tutorialSteps;
    KR_FIELDS(tutorialSteps);

    std::string Title() const override { return "Tutorial"; }
};

}  // namespace game
