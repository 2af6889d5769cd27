/*
 * Orders gear copies for lists by turning each copy into a tuple of ranks and comparing the tuples
 * from left to right. The two merge variants first separate what can be merged and fall back on
 * the plain order within each part.
 */
#include "game/services/meta/stuff_comparers.h"

#include <tuple>

#include "game/services/meta/stuff_service.h"

namespace game {
namespace {

/// Where a copy stands on each count; the lower comes first.
struct Ranks {
    // 0 for an owned copy, 1 for a type without a copy, 2 when not even a type is set.
    int absence = 0;
    int rarity = 0;
    int group = 0;
    int type = 0;
    int level = 0;

    auto ByRarity() const { return std::tuple(absence, rarity, group, type, level); }
    auto ByType() const { return std::tuple(absence, group, rarity, type, level); }
};

Ranks RanksOf(const KRStuffService& gear, const StuffCopy& copy) {
    // Returns before the gear is asked for anything about a copy that does not exist; the other
    // ranks stay 0.
    if (!copy.Exists()) return {.absence = copy.stuff.IsSet() ? 1 : 2};
    // Rarity and level are negated because the lower rank comes first: level 7 becomes -7 and
    // precedes level 3 at -3.
    return {.rarity = -static_cast<int>(gear.GetRarity(copy)),
            .group = gear.GetStuffGroupIndex(gear.GetStuffGroup(copy.stuff)),
            .type = gear.GetStuffNumber(copy.stuff),
            .level = -gear.GetLevel(copy)};
}

bool MergeableFirst(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b, StuffComparer otherwise) {
    const bool canMergeA = gear.CanMerge(a);
    // When both or neither can be merged, the plain order decides.
    return canMergeA != gear.CanMerge(b) ? canMergeA : otherwise(gear, a, b);
}

}  // namespace

bool StuffComparerByRarity(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b) {
    return RanksOf(gear, a).ByRarity() < RanksOf(gear, b).ByRarity();
}

bool StuffComparerByType(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b) {
    return RanksOf(gear, a).ByType() < RanksOf(gear, b).ByType();
}

bool StuffMergeComparerByRarity(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b) {
    return MergeableFirst(gear, a, b, StuffComparerByRarity);
}

bool StuffMergeComparerByType(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b) {
    return MergeableFirst(gear, a, b, StuffComparerByType);
}

}  // namespace game
