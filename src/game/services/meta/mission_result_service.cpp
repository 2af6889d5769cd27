/*
 * Turns the loot of a mission into lasting property, even if the game closes before the result is
 * handled. KeepWin saves a record of the win, and Keep refreshes its loot whenever the temporary
 * items change. HandleResult normally credits the live loot and forgets the record. A record still
 * there at the next start is credited by Init through FinishKeptWin instead. Both ways clear the
 * record in the same save scope as the credit, so that the loot is not paid twice.
 */
#include "game/services/meta/mission_result_service.h"

#include <utility>

#include "game/ids/tags.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"

namespace game {
namespace {

constexpr int kFirstDeck = 0;

}  // namespace

MissionResultService::MissionResultService()
    : _saves(*this),
      _temporaryItems(*this),
      _wallet(*this),
      _stuff(*this),
      _comrades(*this),
      _levels(*this),
      _levelStats(*this),
      _enemies(*this) {}

void MissionResultService::Init() {
    _kept.Load(*_saves);
    // Until a win is kept, Keep returns at once, so loot picked up during the mission is not
    // recorded yet.
    _temporaryItems->TempItemChanged.Subscribe(*this, [this](const KRTag&, int) { Keep(); });
    _temporaryItems->TempStuffChanged.Subscribe(*this, [this](const StuffPiece&, int) { Keep(); });
    if (IsWinKept()) FinishKeptWin();
}

void MissionResultService::KeepWin() {
    const KRLevel level = _levels->GetSelectedKRLevel();
    if (!level.IsSet()) return;
    // Both are for good, and a second time changes nothing. Unlocked now, the level's comrade stays in the squad
    // that the next start loads, to be settled there as the result screen would.
    _levelStats->SaveLootCasesData(level);
    if (const KRComrade comrade = _comrades->GetUnlockComradeOnLevel(level); comrade.IsSet())
        _comrades->Unlock(comrade);
    // The level and the campaign flag of the first call stand; only the loot is brought up to
    // date.
    if (IsWinKept()) return Keep();
    // Replaying index 2 while the campaign stands at 5 is no step, and neither is an extra level.
    const bool isCampaignStep =
        !_levels->GetSelectedExtraLevel().IsSet() && _levels->GetSelectedLevelIndex() == _levels->GetCurrentLevel();
    WonMission won;
    won.Level = level;
    won.IsCampaignStep = isCampaignStep;
    _kept.Set(std::move(won));
    Keep();
}

void MissionResultService::Keep() {
    if (!IsWinKept()) return;
    WonMission collected = Collected();
    // The loot is replaced, not added to, so repeated calls do not count it twice.
    _kept.Change([&](WonMission& kept) {
        kept.Items = std::move(collected.Items);
        kept.Stuffs = std::move(collected.Stuffs);
    });
}

void MissionResultService::Forget() {
    if (IsWinKept()) _kept.Set({});
}

WonMission MissionResultService::Collected() const {
    WonMission collected;
    // Cash is listed even at 0, while blueprints and stuff need a count above 0.
    collected.Items.push_back({KRTags::Items__Cash, _temporaryItems->GetCount(KRTags::Items__Cash)});
    for (const KRTag& blueprint : _stuff->GetAllBlueprints()) {
        if (const int count = _temporaryItems->GetCount(blueprint); count > 0)
            collected.Items.push_back({blueprint, count});
    }
    for (const auto& [piece, count] : _temporaryItems->GetAllStuffs()) {
        if (count > 0) collected.Stuffs.push_back({piece, count});
    }
    return collected;
}

void MissionResultService::Credit(const WonMission& mission) const {
    for (const ItemData& item : mission.Items) {
        if (item.ItemTag == KRTags::Items__Cash) {
            _wallet->Add(item.ItemTag, item.Value);
        } else {
            // Anything but cash is taken for a blueprint, so another kind of item in Collected
            // would need its own branch here.
            _stuff->AddBlueprint(item.ItemTag, item.Value);
        }
    }
    for (const StuffCount& stuff : mission.Stuffs) {
        for (int copy = 0; copy < stuff.Count; ++copy) _stuff->AddStuff(stuff.Piece.stuff, stuff.Piece.rarity);
    }
}

void MissionResultService::HandleResult() {
    const auto saved = _saves->OpenScope();  // The loot with the campaign's step: credited once, or not at all.
    Credit(Collected());
    Forget();
    // Read before the resets below, since the comrade is settled by this level after they have
    // run.
    const KRLevel level = _levels->GetSelectedKRLevel();
    _levelStats->SaveLootCasesData(level);
    _levels->ResetLevelData();
    _levelStats->ResetLevelData();
    _enemies->ResetKilledCount();
    SettleComradeOf(level, _levels->IsLevelCompleted());
    _comrades->DismissLockedComrades();
    _levels->AdvanceAfterWin();
    _levels->ResetSelection();  // No extra level, and the map opens on the level that comes next.
}

void MissionResultService::FinishKeptWin() {
    const auto saved = _saves->OpenScope();
    // A copy, because the next line empties the record that it comes from.
    const WonMission kept = *_kept;
    _kept.Set({});
    Credit(kept);
    SettleComradeOf(kept.Level, true);
    _comrades->DismissLockedComrades();
    const int index = _levels->GetLevelIndex(kept.Level);
    // If the campaign has already moved past this level, it is not advanced a second time.
    if (kept.IsCampaignStep && index == _levels->GetCurrentLevel()) {
        // A fresh start has neither the selection nor the completed state of the won mission, so
        // both are set up for the advance, and the flag is cleared after it.
        _levels->SelectLevelIndex(index);
        _levels->SetLevelComplete(true, kept.Level);
        _levels->AdvanceAfterWin();
        _levels->SetLevelComplete(false);
    }
    _levels->ResetSelection();
}

void MissionResultService::SettleComradeOf(const KRLevel& level, bool isWon) const {
    const KRComrade comrade = _comrades->GetUnlockComradeOnLevel(level);
    if (!comrade.IsSet()) return;
    if (isWon) _comrades->Unlock(comrade);
    const int slot = _comrades->GetComradeSlot(comrade, kFirstDeck);
    // Applies after a win and a loss alike: a comrade in the first deck leaves it unless the check
    // for this level lets it stay equipped.
    if (slot != KRComradeService::kNoSlot && !_comrades->CheckComradeEquipAfterUnlockOnLevel(level)) {
        _comrades->Unequip(slot);
    }
}

}  // namespace game
