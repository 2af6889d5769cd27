#pragma once

#include <string>
#include <vector>

#include "engine/ui/sprite.h"
#include "game/ids/kinds.h"
#include "game/model/levels/level_modify.h"
#include "game/model/waves/wave_data.h"
#include "korvane/core/service.h"
#include "korvane/scenes/scene_ids.h"

namespace game {

/// The campaign: how far the player has come, which level is selected, and what the levels consist of.
/// An index counts from 0 along the campaign's sequence; extra levels have none.
class IKRLevelService : public IKRService {
public:
    // Progress, which is saved.

    /// The index of the level to play next. It stays on the last one when the campaign is over.
    virtual int GetCurrentLevel() const = 0;
    /// Counts from 1, and goes on counting after the last level.
    virtual int GetCurrentMission() const = 0;
    /// Moves both on by one if the running mission was won and is the current level. Once for each result.
    virtual void AdvanceAfterWin() = 0;

    /// Sets whether the running mission is won. A win also records the level as completed, for good.
    virtual void SetLevelComplete(bool isWon, const KRLevel& level = {}) = 0;
    /// Whether the running mission is won.
    virtual bool IsLevelCompleted() const = 0;
    virtual bool IsLevelCompleted(const KRLevel& level) const = 0;

    /// Whether the map has shown the step to the current level.
    virtual bool IsLevelMapMoved() const = 0;
    virtual void SetLevelsCameraMoved() = 0;

    // The selection, which starts at the current level.

    virtual int GetSelectedLevelIndex() const = 0;
    /// Absent when none is selected.
    virtual KRLevel GetSelectedExtraLevel() const = 0;
    /// The selected extra level, or else the level at the selected index.
    virtual KRLevel GetSelectedKRLevel() const = 0;
    /// Leaves a selected extra level as it is. Throws for an index outside the sequence.
    virtual void SelectLevelIndex(int index) = 0;
    /// An absent or none level deselects.
    virtual void SelectExtraLevel(const KRLevel& level) = 0;
    /// Back to the current level, and no extra one.
    virtual void ResetSelection() = 0;

    // The levels. What is asked of an unknown level, or of an index outside the sequence, is empty, absent or 0.

    virtual KRLevel GetKRLevel(int index) const = 0;
    /// The level's place in the sequence; -1 when it has none.
    virtual int GetLevelIndex(const KRLevel& level) const = 0;
    /// The first boss level at or after the index; -1 when there is none.
    virtual int GetNearestBossLevel(int index) const = 0;
    /// That boss level, or else the last level.
    virtual int GetLastSegmentLevel(int index) const = 0;
    /// The boss of that level.
    virtual KRTag GetClosestBoss(int index) const = 0;
    virtual int GetNeedLevelIndexToUnlockExtraLevel(const KRLevel& level) const = 0;

    virtual KRScene GetLevelScene(const KRLevel& level) const = 0;
    /// In the current language.
    virtual std::string GetLevelNameByLevel(const KRLevel& level) const = 0;
    virtual Sprite GetLevelPreviewByLevel(const KRLevel& level) const = 0;
    virtual bool IsLevelRewardByLevelExist(const KRLevel& level, const KRTag& rewardTag) const = 0;
    virtual int GetLevelRewardValueByLevel(const KRLevel& level, const KRTag& rewardTag) const = 0;

    /// The first modifier of each tag, in the level's order.
    virtual std::vector<const ILevelModify*> GetLevelModify(const KRLevel& level) const = 0;
    virtual bool HasModify(const KRLevel& level, const KRTag& modifyTag) const = 0;
    bool HasModifySelected(const KRTag& modifyTag) const { return HasModify(GetSelectedKRLevel(), modifyTag); }
    /// Seconds.
    virtual float GetReviveBonusAlarmTimer() const = 0;

    virtual KRTag GetLevelMode(const KRLevel& level) const = 0;
    KRTag GetLevelModeByLevel(const KRLevel& level) const { return GetLevelMode(level); }
    KRTag GetLevelModeByIndex(int index) const { return GetLevelMode(GetKRLevel(index)); }
    virtual Sprite GetLevelModeIcon(const KRTag& mode) const = 0;
    /// In the current language.
    virtual std::string GetLevelModeName(const KRTag& mode) const = 0;

    // The waves of the selected level. Times are seconds.

    /// Whether it has any usual wave.
    virtual bool IsWavesExist() const = 0;
    virtual void ResetWaveIndex() = 0;
    /// After the last usual wave comes the first again.
    virtual void IncreaseWaveIndex() = 0;
    virtual void StartFinalWave() = 0;
    virtual bool IsFinalWaveStarted() const = 0;
    /// Forgets how far the waves have come. The selection and the won flag stay.
    virtual void ResetLevelData() = 0;

    float GetUsualWaveDelay() const { return UsualWave().delayTime; }
    float GetUsualWavePreparationTime() const { return UsualWave().preparationTime; }
    float GetUsualWaveEnemySpawnDelay() const { return UsualWave().enemiesSpawnDelay; }
    const std::vector<SpawnEnemyData>& GetUsualWaveSpawnEnemyData() const { return UsualWave().enemiesData; }

    float GetFinalWaveDelay() const { return FinalWave().delayTime; }
    float GetFinalWaveSpawnDelay() const { return FinalWave().enemiesSpawnDelay; }
    const std::vector<SpawnEnemyData>& GetFinalWaveSpawnEnemyData() const { return FinalWave().enemiesData; }
    int GetCountOfFinalWavesUnits() const;

private:
    /// The current one; an empty wave when there is none.
    virtual const WaveData& UsualWave() const = 0;
    virtual const WaveData& FinalWave() const = 0;
};

}  // namespace game
