#pragma once

#include <memory>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/ids/kinds.h"
#include "game/model/items/item_data.h"
#include "game/model/levels/level_modify.h"
#include "game/model/waves/wave_data.h"
#include "korvane/core/database.h"
#include "korvane/localization/localization_key.h"
#include "korvane/scenes/scene_ids.h"

namespace game {

struct KRLevelData {
    KRScene scene;
    KRLocalizationKey nameKey;
    Sprite preview;
    std::vector<std::unique_ptr<ILevelModify>> modifiers;  ///< Of two with one tag, the first counts.
    std::vector<WaveData> usualWaves;                      ///< They repeat until the objectives are done.
    WaveData finalWave;
    std::vector<ItemData> rewards;  ///< What the map announces: cash, and loot cases by tag. It grants nothing.
    KR_FIELDS(scene, nameKey, preview, modifiers, usualWaves, finalWave, rewards);
};

struct KRLevelContainer : KRTypeContainer {
    KRLevelData levelData;
    KR_DERIVED_FIELDS(KRTypeContainer, levelData);
};

struct LevelModeDataView {
    KRTag modeTag;
    KRLocalizationKey nameKey;
    Sprite icon;
    KR_FIELDS(Required(modeTag), nameKey, icon);
};

/// One step of the campaign.
struct KRLevelSequence {
    KRLevel level;
    KR_FIELDS(Required(level));

    /// Content writes only the level's name.
    void ReadJson(const Json& json, Reader& reader);
};

/// A level beside the campaign's path.
struct ExtraLevelData {
    KRLevel level;
    int needLevelIndexToUnlock = 0;  ///< It opens when the current level reaches this index.
    KR_FIELDS(Required(level), needLevelIndexToUnlock);
};

class KRLevelDatabase final : public KRDatabase {
public:
    std::vector<KRLevelContainer> levels;
    std::vector<LevelModeDataView> levelModeData;
    float reviveBonusAlarmTimer = 0;  ///< Seconds that a revive adds to the alarm.
    std::vector<KRLevelSequence> levelsSequence;
    std::vector<ExtraLevelData> extraLevels;
    KR_FIELDS(levels, levelModeData, reviveBonusAlarmTimer, levelsSequence, extraLevels);

    std::string Title() const override { return "Levels"; }

private:
    void OnLoaded(const Json& source) const;
    void RequireEveryLevelOffered(const Json& source) const;
    void RequireOwnScenes(const Json& source) const;

    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRLevel>("KRLevels", levels)};
    }
};

}  // namespace game
