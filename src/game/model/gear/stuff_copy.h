#pragma once

#include "engine/assets/fields.h"
#include "game/ids/kinds.h"
#include "game/model/rarity.h"

namespace game {

/// Names one of the player's copies of a type of gear. The default names none, as an empty slot does.
struct StuffCopy {
    static constexpr int kNoIndex = -1;

    KRStuff stuff;
    int index = kNoIndex;

    /// Whether it names a copy at all, owned or not.
    bool Exists() const { return stuff.IsSet() && index != kNoIndex; }
    bool operator==(const StuffCopy&) const = default;
};

/// Gear that is not a copy yet: a drop, or what a box holds.
struct StuffPiece {
    KRStuff stuff;
    Rarity rarity = Rarity::Common;
    KR_FIELDS(Required(stuff), rarity);

    std::size_t Hash() const { return stuff.Hash() + static_cast<std::size_t>(rarity); }
    bool operator==(const StuffPiece&) const = default;
};

}  // namespace game
