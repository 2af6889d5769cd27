#pragma once

#include "game/model/gear/stuff_copy.h"

namespace game {

class KRStuffService;

/// Whether `a` is listed before `b`. What names no copy comes last.
using StuffComparer = bool (*)(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b);

/// The rarest first; then by slot, by type, and the highest level first.
bool StuffComparerByRarity(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b);
/// By slot; then the rarest first, by type, and the highest level first.
bool StuffComparerByType(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b);

// The same, with all that can be merged ahead of the rest.
bool StuffMergeComparerByRarity(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b);
bool StuffMergeComparerByType(const KRStuffService& gear, const StuffCopy& a, const StuffCopy& b);

}  // namespace game
