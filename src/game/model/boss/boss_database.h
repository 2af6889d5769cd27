#pragma once

#include <memory>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/model/boss/boss_definitions.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/localization/localization_key.h"
#include "korvane/tags/tag.h"

namespace game {

using Skills = std::vector<std::unique_ptr<ISkill>>;
using BossActions = std::vector<std::unique_ptr<IBossAction>>;

struct BossPhase {
    Skills skills;
    BossActions bossActions;
    std::unique_ptr<IBossPhaseCompleteCondition> phaseCompleteCondition;
    KR_FIELDS(skills, bossActions, phaseCompleteCondition);
};

struct BossFightLoop {
    std::vector<BossPhase> phases;
    KR_FIELDS(phases);
};

/// The fight and the preview. The boss's own numbers are in the enemy database, under the same tag.
struct BossData {
    KRTag bossTag;
    KRLocalizationKey nameKey;
    Sprite icon;
    Color previewBackgroundColor;
    KRTag fightMusicTag;
    float activationTime = 2;  ///< Seconds from the end of the preview to the start of the fight.
    BossFightLoop bossFightLoop;
    KR_FIELDS(Required(bossTag), nameKey, icon, previewBackgroundColor, fightMusicTag, activationTime, bossFightLoop);
};

class BossDatabase final : public KRDatabase {
public:
    std::vector<BossData> bossData;
    KR_FIELDS(bossData);

    std::string Title() const override { return "Bosses"; }

private:
    void OnLoaded(const Json& source) const;
};

}  // namespace game
