#pragma once

#include <gtest/gtest.h>

#include "game/ids/screens.h"
#include "game/model/comrades/comrade_database.h"
#include "game/model/gear/stuff_database.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/stuff_service.h"
#include "playtest/bot.h"
#include "support/temporary_folder.h"

namespace playtest {

/// A mission of the campaign, by its level's place in the sequence, with a seed.
struct Play {
    unsigned seed = 1;
    int level = 0;
};

inline void PrintTo(const Play& play, std::ostream* out) { *out << "level " << play.level << ", seed " << play.seed; }

/// The bot on whole missions of the real game, each from a save that has won the levels before it.
class MissionsTest : public testing::TestWithParam<Play> {
protected:
    static constexpr int kPlentyOfBlueprints = 1000;

    RunSettings Settings() const {
        RunSettings settings;
        settings.engine.saveFolder = _save.Path();
        settings.engine.seed = GetParam().seed;
        return settings;
    }

    /// Records the first `count` levels as won, as the result screen does, with the comrades that they brought and who
    /// stay in the squad, and the worn gear raised by `gearLevels`.
    void WinLevelsBefore(int count, int gearLevels = 0) const {
        GameRun run(Settings());
        StartGame();
        Robot(run).ReachLobby();
        auto& levels = GameRun::Get<IKRLevelService>();
        while (levels.GetCurrentLevel() < count) {
            levels.SelectLevelIndex(levels.GetCurrentLevel());
            levels.SetLevelComplete(true, levels.GetKRLevel(levels.GetCurrentLevel()));
            levels.AdvanceAfterWin();
        }
        EnlistComrades(levels);
        UpgradeGear(gearLevels);
    }

    /// Raises every worn piece of gear by `levels`, as a player who spent the missions' rewards on it would.
    static void UpgradeGear(int levels) {
        auto& stuff = GameRun::Get<KRStuffService>();
        auto& items = GameRun::Get<IItemService<int>>();
        for (const KRStuffsGroupContainer& container : GameRun::Get<KRStuffDatabase>().groups) {
            const auto worn = stuff.GetEquippedStuff(KRStuffsGroup::FromContainer(container));
            if (!worn) continue;
            for (int level = 0; level < levels && !stuff.IsMaxLevel(*worn); ++level) {
                items.Add(container.blueprintTag, kPlentyOfBlueprints);
                stuff.Upgrade(*worn, true);
            }
        }
    }

    static void EnlistComrades(const IKRLevelService& levels) {
        auto& comrades = GameRun::Get<KRComradeService>();
        int slot = 0;
        for (const KRComradeContainer& record : GameRun::Get<KRComradeDatabase>().comrades) {
            const KRComradeData& data = record.comradeData;
            if (slot == KRComradeService::kSlotsInDeck || !levels.IsLevelCompleted(data.canUnlockOnLevel) ||
                !data.equippedAfterUnlock) {
                continue;
            }
            const auto comrade = KRComrade::FromContainer(record);
            comrades.Unlock(comrade);
            comrades.Equip(comrade, slot++);
        }
    }

    /// Enters the current level from the lobby, and hands it to `play`.
    template <class Play>
    void InMission(Play play) const {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        hands.Tap("Screens/Lobby/Map");
        hands.Until(KRScreens::Screens__LevelsMap);
        hands.Tap("Screens/LevelsMap/SelectLevel");
        hands.Until(KRScreens::Popups__SelectLevel);
        hands.Tap("Popups/SelectLevel/StartLevel");
        hands.Until(KRScreens::Screens__Game);
        play(hands);
    }

private:
    test::TemporaryFolder _save;
};

}  // namespace playtest
