/*
 * Orders comrades for sorting, where each comparer falls through to further keys on a tie, down to
 * the place in the roster.
 */
#include "game/services/meta/comrade_order.h"

#include "game/services/meta/comrade_service.h"

namespace game {

bool ComradeComparerByRarity::operator()(const KRComrade& a, const KRComrade& b) const {
    // Two absent comrades give false both ways, as a strict ordering needs.
    if (a.IsAbsent() || b.IsAbsent()) return !a.IsAbsent();
    if (comrades.GetRarity(a) != comrades.GetRarity(b)) return comrades.GetRarity(a) > comrades.GetRarity(b);
    if (comrades.GetLevel(a) != comrades.GetLevel(b)) return comrades.GetLevel(a) > comrades.GetLevel(b);
    return comrades.GetComradeIndex(a) < comrades.GetComradeIndex(b);
}

bool ComradeComparerByLevel::operator()(const KRComrade& a, const KRComrade& b) const {
    // At equal levels the rarity comparer decides, and its own level test changes nothing.
    const bool levelsDiffer = !a.IsAbsent() && !b.IsAbsent() && comrades.GetLevel(a) != comrades.GetLevel(b);
    return levelsDiffer ? comrades.GetLevel(a) > comrades.GetLevel(b) : ComradeComparerByRarity{comrades}(a, b);
}

}  // namespace game
