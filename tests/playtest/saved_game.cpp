/*
 * Prepares a save by playing the real game on it: each public method but Settings starts its own
 * GameRun, walks to the lobby, changes progress, gear or squad through the game's services, and
 * ends the run on return. The runs share nothing but the folder and seed that Settings gives them,
 * so one method builds on what an earlier one left in the save. Order matters: levels are won
 * first, since they decide the squad that Train upgrades, and RaiseGear acts on whatever is worn
 * by then.
 */
#include "playtest/saved_game.h"

#include <gtest/gtest.h>

#include "game/model/comrades/comrade_database.h"
#include "game/model/gear/stuff_database.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"

namespace playtest {
namespace {

constexpr int kBlueprintsEnough = 1000;  // for every upgrade that a test asks for

void EnlistComrades(const IKRLevelService& levels) {
    auto& comrades = GameRun::Get<KRComradeService>();
    int slot = 0;
    for (const KRComradeContainer& record : GameRun::Get<KRComradeDatabase>().comrades) {
        const KRComradeData& data = record.comradeData;
        // A skipped record uses up no slot, so the deck fills from slot 0 without gaps, in
        // database order. Once it is full, later comrades are not even unlocked.
        if (slot == KRComradeService::kSlotsInDeck || !levels.IsLevelCompleted(data.canUnlockOnLevel) ||
            !data.equippedAfterUnlock) {
            continue;
        }
        const auto comrade = KRComrade::FromContainer(record);
        comrades.Unlock(comrade);
        comrades.Equip(comrade, slot++);
    }
}

// Empties every slot first, so a deck shorter than the last one leaves no old comrade behind. The
// deck's length is not checked against kSlotsInDeck.
void Enlist(const std::vector<KRComrade>& deck) {
    auto& comrades = GameRun::Get<KRComradeService>();
    for (int slot = 0; slot < KRComradeService::kSlotsInDeck; ++slot) comrades.Unequip(slot);
    int slot = 0;
    for (const KRComrade& comrade : deck) {
        comrades.Unlock(comrade);
        comrades.Equip(comrade, slot++);
    }
}

}  // namespace

std::string SavedGame::TestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    // Null outside a running test, hence the empty name.
    return test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "";
}

RunSettings SavedGame::Settings() const {
    RunSettings settings;
    settings.engine.saveFolder = _save.Path();
    settings.engine.seed = _seed;
    settings.name = TestName();
    return settings;
}

void SavedGame::WinLevelsBefore(int count, const std::vector<KRComrade>& deck) const {
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    auto& levels = GameRun::Get<IKRLevelService>();
    // From level 0 with a count of 3, this wins levels 0, 1 and 2 and stops at 3. A save already
    // that far wins nothing more, yet its deck is still set below.
    while (levels.GetCurrentLevel() < count) {
        levels.SelectLevelIndex(levels.GetCurrentLevel());
        levels.SetLevelComplete(true, levels.GetKRLevel(levels.GetCurrentLevel()));
        levels.AdvanceAfterWin();
    }
    if (deck.empty()) {
        EnlistComrades(levels);
    } else {
        Enlist(deck);
    }
}

void SavedGame::RaiseGear(int levels) const {
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    auto& stuff = GameRun::Get<KRStuffService>();
    auto& items = GameRun::Get<IItemService<int>>();
    for (const KRStuffsGroupContainer& container : GameRun::Get<KRStuffDatabase>().groups) {
        const auto worn = stuff.GetEquippedStuff(KRStuffsGroup::FromContainer(container));
        // A group with nothing worn is passed over, and a piece at its top level ends the loop
        // early.
        for (int level = 0; worn && level < levels && !stuff.IsMaxLevel(*worn); ++level) {
            items.Add(container.blueprintTag, kBlueprintsEnough);
            stuff.Upgrade(*worn, true);
        }
    }
}

void SavedGame::Wear(const std::vector<Worn>& gear) const {
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    auto& stuff = GameRun::Get<KRStuffService>();
    for (const Worn& worn : gear) {
        const StuffCopy copy = stuff.AddStuff(worn.piece.stuff, worn.piece.rarity);
        stuff.AddBlueprint(stuff.GetBlueprintTagByStuffGroup(stuff.GetStuffGroup(copy.stuff)), kBlueprintsEnough);
        // Unlike RaiseGear, makes exactly the upgrades asked for, with no look at the top level.
        for (int level = 0; level < worn.level; ++level) stuff.Upgrade(copy, true);
        stuff.Equip(copy);
    }
}

void SavedGame::Train(int upgrades) const {
    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    auto& comrades = GameRun::Get<KRComradeService>();
    for (const KRComrade& comrade : comrades.GetCurrentSquad(true)) {
        for (int level = 0; level < upgrades; ++level) comrades.Upgrade(comrade, true);
    }
}

}  // namespace playtest
