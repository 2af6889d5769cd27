#pragma once

#include <vector>

#include "game/model/gear/stuff_copy.h"
#include "game/model/items/item_data.h"
#include "game/services/core/saved.h"
#include "korvane/core/service.h"

namespace game {

class EnemyService;
class IKRLevelService;
class IKRLevelStatsService;
class KRComradeService;
class KRStuffService;
class TemporaryItemService;
template <class Amount>
class IItemService;

/// Pieces of gear of one kind and rarity.
struct StuffCount {
    StuffPiece Piece;
    int Count = 0;
    KR_FIELDS(Piece, Count);
};

/// A won mission whose result is not credited yet: what it brings, as the store keeps it.
struct WonMission {
    KRLevel Level;                ///< Unset while nothing waits.
    bool IsCampaignStep = false;  ///< The win moves the campaign on.
    std::vector<ItemData> Items;  ///< Cash and blueprints.
    std::vector<StuffCount> Stuffs;
    KR_FIELDS(Level, IsCampaignStep, Items, Stuffs);
};

/// Credits a mission's result once. A won mission is kept in the store from the frame of its win, in the save of that
/// frame, until the result screen credits it; a game that ends in between credits it at its next start, so that no
/// win is lost and none is counted twice, while the player still sees the result as the screen presents it.
class MissionResultService final : public IKRService {
public:
    MissionResultService();

    /// At a win, in the save of the frame that records the level as completed. What the mission picks up after it
    /// is kept with it as it comes.
    void KeepWin();
    bool IsWinKept() const { return _kept->Level.IsSet(); }

    /// Credits the running mission's loot, moves the campaign on after a first win, settles the level's comrade and
    /// forgets the mission's counts, all in one scope with the kept win. Run it once for each result: a multiplier
    /// claimed before a second run would be paid again.
    void HandleResult();

private:
    void Init() override;
    /// What a game that ended before the result screen left: credited as that screen would have.
    void FinishKeptWin();

    WonMission Collected() const;
    void Keep();
    void Forget();
    void Credit(const WonMission& mission) const;
    /// A comrade whom the level brought fights beside the player in it. A win unlocks him, and won or lost he stays in
    /// the squad only if the level says so.
    void SettleComradeOf(const KRLevel& level, bool isWon) const;

    KRInject<ISaveService> _saves;
    KRInject<TemporaryItemService> _temporaryItems;
    KRInject<IItemService<int>> _wallet;
    KRInject<KRStuffService> _stuff;
    KRInject<KRComradeService> _comrades;
    KRInject<IKRLevelService> _levels;
    KRInject<IKRLevelStatsService> _levelStats;
    KRInject<EnemyService> _enemies;

    Saved<WonMission> _kept{"WonMission"};
};

}  // namespace game
