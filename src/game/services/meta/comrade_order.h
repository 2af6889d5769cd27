#pragma once

#include "game/ids/kinds.h"

// Whether `a` comes before `b`. The roster's order breaks ties, and an absent comrade comes last.

namespace game {

class KRComradeService;

/// The rarest first, then the highest level.
struct ComradeComparerByRarity {
    const KRComradeService& comrades;
    bool operator()(const KRComrade& a, const KRComrade& b) const;
};

/// The highest level first, then the rarest.
struct ComradeComparerByLevel {
    const KRComradeService& comrades;
    bool operator()(const KRComrade& a, const KRComrade& b) const;
};

}  // namespace game
