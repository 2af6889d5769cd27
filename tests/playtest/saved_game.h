#pragma once

#include <vector>

#include "game/ids/kinds.h"
#include "game/model/gear/stuff_copy.h"
#include "game/root/start.h"
#include "playtest/errands.h"
#include "playtest/game_run.h"
#include "support/temporary_folder.h"

namespace playtest {

/// A save of the real game that a test prepares through its services, and plays from the lobby on.
class SavedGame {
public:
    explicit SavedGame(unsigned seed = 1) : _seed(seed) {}

    RunSettings Settings() const;

    /// Records the first `count` levels as won, as the result screen does. The deck is then the comrades that those
    /// levels brought and who stay in the squad, or else the ones given.
    void WinLevelsBefore(int count, const std::vector<KRComrade>& deck = {}) const;

    /// Raises every worn piece of gear by `levels`, as a player who spent the missions' rewards on it would.
    void RaiseGear(int levels) const;

    /// A copy of gear that the save is given, raised to a level and worn.
    struct Worn {
        StuffPiece piece;
        int level = 0;
    };
    /// Gives each copy with the blueprints for its upgrades, upgrades it without cash, and equips it in its slot.
    void Wear(const std::vector<Worn>& gear) const;
    /// Upgrades each comrade of the squad `upgrades` times, as far as their levels go, without cash.
    void Train(int upgrades) const;

    /// Enters the current level from the lobby, or the one that `how` names, and hands it to `play`.
    template <class Play>
    void InMission(Play play, const Entering& how = {}) const {
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        EnterLevel(hands, how);
        play(hands);
    }

private:
    /// The running test's, with its parameter.
    static std::string TestName();

    test::TemporaryFolder _save;
    unsigned _seed;
};

}  // namespace playtest
