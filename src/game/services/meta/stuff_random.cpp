/*
 * Draws random gear as a type and a rarity, holding back what came too often. Types and their
 * groups are tracked by a run of equal draws and by locks that age with each limited draw, while
 * rarity has only a run. GetRandomStuff makes both draws, which edit the shared runtime data, and
 * then saves it once.
 */
#include "game/services/core/random_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/core/debug.h"

namespace game {
namespace {

// After four equal rarities in a row, the next draw leaves that rarity out.
constexpr int kLongestRarityRun = 4;  // draws

/// A run is the latest draw and how many times in a row it came. Tells whether this draw went on with it.
template <class Drawn>
bool ExtendRun(std::pair<Drawn, int>& run, const Drawn& drawn) {
    // Compared before the run is overwritten. From {A, 2}, drawing A gives {A, 3} and drawing B
    // gives {B, 1}.
    const bool repeats = run.first == drawn;
    run = {drawn, repeats ? run.second + 1 : 1};
    return repeats;
}

template <class Drawn>
bool IsLocked(const Drawn& drawn, const std::pair<Drawn, int>& run, const OrderedMap<Drawn, int>& locks, int maxRun) {
    return locks.Contains(drawn) || (run.first == drawn && run.second >= maxRun);
}

template <class Drawn>
void AgeLocks(OrderedMap<Drawn, int>& locks, int duration) {
    for (const Drawn& locked : locks.Keys()) {
        // A lock starts at 0 and goes when its age reaches `duration`. With 3, the next three
        // limited draws age it to 1, 2 and 3, and each of them still finds it barred, since the
        // check comes before the ageing.
        if (++locks.At(locked) >= duration) locks.Remove(locked);
    }
}

template <class Drawn>
void CountDraw(const Drawn& drawn, std::pair<Drawn, int>& run, OrderedMap<Drawn, int>& locks, int maxRun) {
    // ExtendRun stands first so that the run is updated on every draw, whether or not a lock
    // follows.
    if (ExtendRun(run, drawn) && run.second >= maxRun && !locks.Contains(drawn)) locks.Add(drawn, 0);
}

}  // namespace

KRStuff KRStuffService::GetRandomStuffType() const {
    const std::vector<KRStuff> types = GetStuffTypes();
    return At(types, RandomService::Range(0, Count(types) - 1));
}

StuffPiece KRStuffService::GetRandomStuff() {
    // An unlimited type draw leaves the type and group runs and locks as they were; the rarity is
    // limited either way.
    const KRStuff stuff = AreRepeatsLimited() ? DrawLimitedType() : GetRandomStuffType();
    const Rarity rarity = DrawLimitedRarity();
    SaveRuntimeData();
    KRDebug::Log("[STUFF] Get Random: {0}__{1}", stuff, EnumName(rarity));
    return {stuff, rarity};
}

bool KRStuffService::IsFindNewStuff(const KRStuff& stuff) const { return AreRepeatsLimited() && IsBarred(stuff); }

// A beginner needs something for every slot; a veteran needs repeats to merge.
bool KRStuffService::AreRepeatsLimited() const {
    // With a threshold of 10, a count of 9 is limited whatever is owned; at 10, one Epic or
    // Legendary copy ends the limit.
    if (_runtimeData->StuffCollected < _database->stuffCountToDisableRandomCondition) return true;
    return !HasStuff(Rarity::Epic) && !HasStuff(Rarity::Legendary);
}

bool KRStuffService::IsBarred(const KRStuff& stuff) const {
    const StuffRuntimeData& past = *_runtimeData;
    return IsLocked(stuff, past.LastDropStuffCount, past.LockDropStuff, _database->maxStuffRepeatCount) ||
           IsLocked(GetStuffGroup(stuff), past.LastDropStuffGroupCount, past.LockDropStuffGroup,
                    _database->maxStuffGroupRepeatCount);
}

KRStuff KRStuffService::DrawLimitedType() {
    // Without this test the loop below would never end when every type is barred; in that case the
    // first draw stands. Redrawing changes no state, so one check is enough.
    const bool areAllBarred = std::ranges::all_of(GetStuffTypes(), [this](KRStuff type) { return IsBarred(type); });
    KRStuff stuff = GetRandomStuffType();
    while (!areAllBarred && IsBarred(stuff)) stuff = GetRandomStuffType();

    StuffRuntimeData& past = _runtimeData.Edit();
    // Ageing comes before counting, so a lock added by this draw starts at 0.
    AgeLocks(past.LockDropStuff, _database->lockStuffRepeatCount);
    AgeLocks(past.LockDropStuffGroup, _database->lockStuffGroupRepeatCount);
    CountDraw(stuff, past.LastDropStuffCount, past.LockDropStuff, _database->maxStuffRepeatCount);
    CountDraw(GetStuffGroup(stuff), past.LastDropStuffGroupCount, past.LockDropStuffGroup,
              _database->maxStuffGroupRepeatCount);
    return stuff;
}

Rarity KRStuffService::DrawLimitedRarity() {
    std::pair<Rarity, int>& run = _runtimeData.Edit().LastStuffRarityCount;
    const Rarity rarity = run.second >= kLongestRarityRun ? GetRarityByChance(run.first) : GetRarityByChance();
    ExtendRun(run, rarity);
    return rarity;
}

Rarity KRStuffService::GetRarityByChance(std::optional<Rarity> ignoreRarityType) const {
    std::vector<RarityData> candidates = _database->stuffRarityData;
    // An unset optional equals no rarity, so by default nothing is left out.
    std::erase_if(candidates, [&](const RarityData& entry) { return entry.rarity == ignoreRarityType; });
    float total = 0;
    for (const RarityData& entry : candidates) total += entry.dropWeight;

    float drawn = RandomService::Range(0.0f, total);
    for (const RarityData& entry : candidates) {
        // Each weight takes its share of the range. With weights 60, 30 and 10, a draw of 75
        // passes the first, becomes 15 and picks the second.
        if (drawn <= entry.dropWeight) return entry.rarity;
        drawn -= entry.dropWeight;
    }
    // Reached when no candidate is left or rounding carries the draw past the last weight. The
    // ignored rarity is still not returned.
    return ignoreRarityType == Rarity::Common ? Rarity::Uncommon : Rarity::Common;
}

const RarityData* KRStuffService::GetStuffRarityData(Rarity rarity) const {
    return FindBy(_database->stuffRarityData, &RarityData::rarity, rarity);
}

}  // namespace game
