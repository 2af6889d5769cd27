/*
 * Keeps the player's place in the campaign's sequence of levels and answers questions about a
 * level's rewards, modifiers and waves. Init restores the level, the mission, the completed ids
 * and the map flag from the saves; the selection starts anew from the current level.
 * AdvanceAfterWin reads the result that SetLevelComplete stores, so the result has to be set
 * first. Lookups that find nothing mostly answer with an unset value, null or -1 instead of
 * failing.
 */
#include "game/services/level/campaign_level_service.h"

#include <algorithm>

#include "engine/core/list.h"
#include "game/model/levels/level_modifiers.h"
#include "korvane/core/keyed_list.h"

namespace game {
void KRLevelService::Init() {
    // The map points into the database's records, so that list must not change afterwards.
    for (const KRLevelContainer& record : _database->levels)
        _levels[KRLevel::FromContainer(record)] = &record.levelData;

    _currentLevel.Load(*_saves);
    _currentMission.Load(*_saves);
    _completedLevelIds.Load(*_saves);
    _isMapMoved.Load(*_saves);
    // Copies the current level, so it has to follow the loading.
    ResetSelection();
}

// An empty campaign gives 0 and not -1, so the result still needs a check before it is used as an
// index.
int KRLevelService::LastIndex() const { return std::max(Count(_database->levelsSequence) - 1, 0); }

void KRLevelService::AdvanceAfterWin() {
    // Only a win on the current campaign level counts, not one on an earlier or an extra level.
    // Below the last level the index then moves past the selection, so a second call stops here.
    if (!_isMissionWon || _selectedExtraLevel.IsSet() || _selectedIndex != GetCurrentLevel()) return;
    const int mission = GetCurrentMission();
    if (GetCurrentLevel() < LastIndex()) {
        SetMapMoved(false);
        _currentLevel.Set(GetCurrentLevel() + 1);
    }
    // The mission goes on counting at the last level: in a campaign of 10, level index 9 stays
    // while mission 20 becomes 21.
    _currentMission.Set(mission + 1);
}

void KRLevelService::SetLevelComplete(bool isWon, const KRLevel& level) {
    // Stored before the early return, so that a loss or a repeated win is recorded too. The return
    // keeps each id in the list once.
    _isMissionWon = isWon;
    if (!isWon || !level.IsSet() || IsLevelCompleted(level)) return;
    _completedLevelIds.Change([&](auto& ids) { ids.emplace_back(level.Id()); });
}

bool KRLevelService::IsLevelCompleted(const KRLevel& level) const { return Contains(*_completedLevelIds, level.Id()); }

void KRLevelService::SetMapMoved(bool isMoved) { _isMapMoved.Set(isMoved); }

KRLevel KRLevelService::GetSelectedKRLevel() const {
    // An extra level goes before the campaign index for as long as it is set.
    return _selectedExtraLevel.IsSet() ? _selectedExtraLevel : GetKRLevel(_selectedIndex);
}

void KRLevelService::SelectLevelIndex(int index) {
    if (!HasIndex(_database->levelsSequence, index)) Fail("The campaign has no level at index {}", index);
    _selectedIndex = index;
}

void KRLevelService::ResetSelection() {
    _selectedIndex = GetCurrentLevel();
    _selectedExtraLevel = {};
}

KRLevel KRLevelService::GetKRLevel(int index) const {
    return HasIndex(_database->levelsSequence, index) ? _database->levelsSequence[index].level : KRLevel();
}

// Gives the first match, or -1 for a level outside the sequence, such as one that is only an
// extra.
int KRLevelService::GetLevelIndex(const KRLevel& level) const {
    const auto& sequence = _database->levelsSequence;
    const auto found = std::ranges::find(sequence, level, [](const auto& step) { return step.level; });
    return found == sequence.end() ? -1 : static_cast<int>(found - sequence.begin());
}

// The given level counts too. With bosses at 4 and 9, index 4 gives 4, index 5 gives 9 and index
// 10 gives -1.
int KRLevelService::GetNearestBossLevel(int index) const {
    for (int ahead = std::max(index, 0); ahead <= LastIndex(); ++ahead) {
        if (HasModify(GetKRLevel(ahead), KRTags::Level_Modify__Boss)) return ahead;
    }
    return -1;
}

int KRLevelService::GetLastSegmentLevel(int index) const {
    const int bossLevel = GetNearestBossLevel(index);
    // After the last boss the segment runs to the end: with bosses at 4 and 9 among 12 levels,
    // index 10 gives 11.
    return bossLevel >= 0 ? bossLevel : LastIndex();
}

KRTag KRLevelService::GetClosestBoss(int index) const {
    // With no boss ahead the index is -1 and the search runs on an unset level. A null result
    // passes through the cast as null and ends as an unset tag.
    const ILevelModify* modify = FindModify(GetKRLevel(GetNearestBossLevel(index)), KRTags::Level_Modify__Boss);
    const auto* boss = dynamic_cast<const level_modifiers::BossLevelModify*>(modify);
    return boss ? boss->bossTag : KRTag();
}

int KRLevelService::GetNeedLevelIndexToUnlockExtraLevel(const KRLevel& level) const {
    const auto* extra = FindBy(_database->extraLevels, &ExtraLevelData::level, level);
    // 0 is also the answer for a level that is not among the extra ones.
    return extra ? extra->needLevelIndexToUnlock : 0;
}

const ItemData* KRLevelService::FindReward(const KRLevel& level, const KRTag& rewardTag) const {
    return FindBy(DataOf(level).rewards, &ItemData::ItemTag, rewardTag);
}

bool KRLevelService::IsLevelRewardByLevelExist(const KRLevel& level, const KRTag& rewardTag) const {
    // Tests the pointer and not the amount, so a reward with the value 0 exists.
    return FindReward(level, rewardTag);
}

int KRLevelService::GetLevelRewardValueByLevel(const KRLevel& level, const KRTag& rewardTag) const {
    const ItemData* reward = FindReward(level, rewardTag);
    // 0 can mean no reward or one of 0; IsLevelRewardByLevelExist tells them apart.
    return reward ? reward->Value : 0;
}

const ILevelModify* KRLevelService::FindModify(const KRLevel& level, const KRTag& modifyTag) const {
    for (const auto& modify : DataOf(level).modifiers) {
        // Empty entries are skipped, and the first modifier with the tag wins.
        if (modify && modify->ModifyTag() == modifyTag) return modify.get();
    }
    return nullptr;
}

std::vector<const ILevelModify*> KRLevelService::GetLevelModify(const KRLevel& level) const {
    std::vector<const ILevelModify*> modifiers;
    for (const auto& modify : DataOf(level).modifiers) {
        // Keeps only the modifier that FindModify would give for its tag: of boss, mode and a
        // second boss, the first two remain, in their order.
        if (modify && modify.get() == FindModify(level, modify->ModifyTag())) modifiers.push_back(modify.get());
    }
    return modifiers;
}

KRTag KRLevelService::GetLevelMode(const KRLevel& level) const {
    const auto* mode =
        dynamic_cast<const level_modifiers::ModeLevelModify*>(FindModify(level, KRTags::Level_Modify__Mode));
    return mode ? mode->modeTag : KRTag();
}

LevelModeDataView KRLevelService::ViewOf(const KRTag& mode) const {
    const auto* view = FindBy(_database->levelModeData, &LevelModeDataView::modeTag, mode);
    return view ? *view : LevelModeDataView();
}

std::string KRLevelService::TextOf(const KRLocalizationKey& key) const {
    return key.IsSet() ? _localization->GetTextByKey(key) : "";
}

const WaveData& KRLevelService::UsualWave() const {
    const std::vector<WaveData>& waves = SelectedData().usualWaves;
    // The fallback is a member because a reference is returned; a temporary would dangle.
    return HasIndex(waves, _waveIndex) ? waves[_waveIndex] : _noLevel.finalWave;
}

void KRLevelService::IncreaseWaveIndex() {
    // The index goes up before the check: with three waves, 2 becomes 3, which has no wave, and is
    // reset.
    if (!HasIndex(SelectedData().usualWaves, ++_waveIndex)) ResetWaveIndex();
}

// Clears only the wave state; the selection and the saved progress stay.
void KRLevelService::ResetLevelData() {
    ResetWaveIndex();
    _isFinalWaveStarted = false;
}

}  // namespace game
