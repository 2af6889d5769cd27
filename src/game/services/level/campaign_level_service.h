/*
 * Holds the campaign's progress, the selected level and the state of its waves, and answers
 * questions about levels from the database. Two kinds of state live side by side: Saved fields for
 * the progress, and plain members for the selection and the running mission. The inline getters
 * for a level's scene, name and preview go through DataOf, which falls back to _noLevel, so they
 * read fields without a check. The wave getters here take the same path by way of SelectedData and
 * so follow the selection.
 */
#pragma once

#include <algorithm>

#include "engine/core/ordered_map.h"
#include "game/model/levels/level_database.h"
#include "game/services/core/saved.h"
#include "game/services/level/level_service.h"
#include "korvane/localization/localization_service.h"

namespace game {

class KRLevelService final : public IKRLevelService {
public:
    // With a last index of 9, a saved 12 reads as 9 and a saved -1 as 0. The saved value itself is
    // left as it is. std::clamp needs LastIndex() to be at least 0.
    int GetCurrentLevel() const override { return std::clamp(*_currentLevel, 0, LastIndex()); }
    // The mission is never behind the level: at level 4 a saved mission of 2 reads as 5. A higher
    // one stands, which lets the count go on after the last level.
    int GetCurrentMission() const override { return std::max(*_currentMission, GetCurrentLevel() + 1); }
    void AdvanceAfterWin() override;

    void SetLevelComplete(bool isWon, const KRLevel& level) override;
    bool IsLevelCompleted() const override { return _isMissionWon; }
    bool IsLevelCompleted(const KRLevel& level) const override;

    bool IsLevelMapMoved() const override { return *_isMapMoved; }
    void SetLevelsCameraMoved() override { SetMapMoved(true); }

    int GetSelectedLevelIndex() const override { return _selectedIndex; }
    KRLevel GetSelectedExtraLevel() const override { return _selectedExtraLevel; }
    KRLevel GetSelectedKRLevel() const override;
    void SelectLevelIndex(int index) override;
    // Whatever is not set is stored as a default KRLevel, so the field has a single form for "none
    // selected".
    void SelectExtraLevel(const KRLevel& level) override { _selectedExtraLevel = level.IsSet() ? level : KRLevel(); }
    void ResetSelection() override;

    KRLevel GetKRLevel(int index) const override;
    int GetLevelIndex(const KRLevel& level) const override;
    int GetNearestBossLevel(int index) const override;
    int GetLastSegmentLevel(int index) const override;
    KRTag GetClosestBoss(int index) const override;
    int GetNeedLevelIndexToUnlockExtraLevel(const KRLevel& level) const override;

    KRScene GetLevelScene(const KRLevel& level) const override { return DataOf(level).scene; }
    std::string GetLevelNameByLevel(const KRLevel& level) const override { return TextOf(DataOf(level).nameKey); }
    Sprite GetLevelPreviewByLevel(const KRLevel& level) const override { return DataOf(level).preview; }
    bool IsLevelRewardByLevelExist(const KRLevel& level, const KRTag& rewardTag) const override;
    int GetLevelRewardValueByLevel(const KRLevel& level, const KRTag& rewardTag) const override;

    std::vector<const ILevelModify*> GetLevelModify(const KRLevel& level) const override;
    // The pointer turns into the answer: null means that the level has no such modifier.
    bool HasModify(const KRLevel& level, const KRTag& modifyTag) const override { return FindModify(level, modifyTag); }
    float GetReviveBonusAlarmTimer() const override { return _database->reviveBonusAlarmTimer; }

    KRTag GetLevelMode(const KRLevel& level) const override;
    Sprite GetLevelModeIcon(const KRTag& mode) const override { return ViewOf(mode).icon; }
    std::string GetLevelModeName(const KRTag& mode) const override { return TextOf(ViewOf(mode).nameKey); }

    bool IsWavesExist() const override { return !SelectedData().usualWaves.empty(); }
    void ResetWaveIndex() override { _waveIndex = 0; }
    void IncreaseWaveIndex() override;
    void StartFinalWave() override { _isFinalWaveStarted = true; }
    bool IsFinalWaveStarted() const override { return _isFinalWaveStarted; }
    void ResetLevelData() override;

private:
    void Init() override;
    const WaveData& UsualWave() const override;
    const WaveData& FinalWave() const override { return SelectedData().finalWave; }

    int LastIndex() const;
    void SetMapMoved(bool isMoved);
    // Dereferences what the map holds, so _levels must never be given a null pointer.
    const KRLevelData& DataOf(const KRLevel& level) const { return *_levels.GetOr(level, &_noLevel); }
    // Resolved anew at each call. SelectExtraLevel therefore switches the wave data at once, while
    // _waveIndex keeps its value until it is reset.
    const KRLevelData& SelectedData() const { return DataOf(GetSelectedKRLevel()); }
    const ILevelModify* FindModify(const KRLevel& level, const KRTag& modifyTag) const;
    const ItemData* FindReward(const KRLevel& level, const KRTag& rewardTag) const;
    LevelModeDataView ViewOf(const KRTag& mode) const;
    std::string TextOf(const KRLocalizationKey& key) const;

    KRInject<KRLevelDatabase> _database{*this};
    KRInject<ISaveService> _saves{*this};
    KRInject<IKRLocalizationService> _localization{*this};
    OrderedMap<KRLevel, const KRLevelData*> _levels;
    // Stands in for an unknown level. DataOf hands out references to it, so it has to live as long
    // as the service.
    const KRLevelData _noLevel{};

    // As saved; the getters keep them within the campaign.
    Saved<int> _currentLevel{"CurrentLevel", 0};
    // Starts at 1 because missions count from 1, where levels count from 0.
    Saved<int> _currentMission{"CurrentMission", 1};
    Saved<std::vector<std::string>> _completedLevelIds{"CompletedLevels"};
    Saved<bool> _isMapMoved{"LevelsMapMoved", false};

    // This and the members below are not saved.
    int _selectedIndex = 0;
    KRLevel _selectedExtraLevel;
    bool _isMissionWon = false;
    int _waveIndex = 0;
    bool _isFinalWaveStarted = false;
};

}  // namespace game
