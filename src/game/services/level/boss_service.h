#pragma once

#include <string>

#include "game/model/boss/boss_database.h"
#include "korvane/core/service.h"
#include "korvane/localization/localization_service.h"

namespace game {

/// Every lookup throws for a tag that is no boss, and for a phase that the boss does not have.
class BossService final : public IKRService {
public:
    /// The boss of the running level. It is not saved.
    KRTag GetCurrentBossTag() const { return _currentBossTag; }
    void SetCurrentBossTag(const KRTag& bossTag) { _currentBossTag = bossTag; }

    /// In the current language.
    std::string GetBossName(const KRTag& bossTag) const { return _localization->GetTextByKey(DataOf(bossTag).nameKey); }
    Sprite GetBossIcon(const KRTag& bossTag) const { return DataOf(bossTag).icon; }
    Color GetBossPreviewBackgroundColor(const KRTag& bossTag) const { return DataOf(bossTag).previewBackgroundColor; }
    KRTag GetBossFightMusicTag(const KRTag& bossTag) const { return DataOf(bossTag).fightMusicTag; }

    /// Seconds.
    float GetBossActivationTime(const KRTag& bossTag) const { return DataOf(bossTag).activationTime; }
    int GetBossPhasesCount(const KRTag& bossTag) const;
    const Skills& GetBossSkills(const KRTag& bossTag, int phase) const;
    const BossActions& GetBossPhaseActions(const KRTag& bossTag, int phase) const;
    /// Null for a phase without one.
    const IBossPhaseCompleteCondition* GetBossCompleteCondition(const KRTag& bossTag, int phase) const;

private:
    const BossData& DataOf(const KRTag& bossTag) const;
    const BossPhase& PhaseOf(const KRTag& bossTag, int phase) const;

    KRInject<BossDatabase> _database{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    KRTag _currentBossTag;
};

}  // namespace game
