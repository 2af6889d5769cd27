/*
 * Settles which prop a place gets, how far it is nudged and whether it appears at all, each with a
 * fresh generator that keeps no state between calls. It also checks that a wall style has the
 * models it cannot do without.
 */
#include "game/model/plans/level_theme.h"

#include "engine/core/crc32.h"
#include "engine/core/list.h"
#include "engine/math/random.h"
#include "game/ids/walls.h"

namespace game {
namespace {

constexpr float kScatter = 1.5f;  // metres

// The purpose is part of the seed, so that the three decisions at one place do not all follow one
// draw. Coordinates are rounded first: x = 2.9 and x = 3.2 both seed as 3. Height has no effect.
Random DiceAt(Vec3 place, std::string_view purpose) {
    return Random(Crc32(fmt::format("{} {} {}", purpose, RoundToInt(place.x), RoundToInt(place.z))));
}

}  // namespace

// `choice` must hold at least one model, since the index is drawn from 0 up to its count; PropAt
// checks this before it calls.
const Model& ChooseProp(const PropChoice& choice, Vec3 place) {
    return *At(choice, DiceAt(place, "which").RangeExclusive(0, Count(choice)));
}

Vec3 Scattered(Vec3 place) {
    const Vec2 offset = DiceAt(place, "where").InsideUnitCircle() * kScatter;
    return place + Vec3(offset.x, 0, offset.y);
}

const Model* Sprinkle::PropAt(Vec3 place) const {
    return !props.empty() && DiceAt(place, "whether").Chance(share) ? &ChooseProp(props, place) : nullptr;
}

void WallStyle::OnLoaded(const Json& source) const {
    for (const KRTile& needed : {KRWalls::Wall, KRWalls::Wall_With_Door}) {
        if (!kinds.Contains(needed)) source.Fail("there is no model for '{}'", needed);
    }
}

}  // namespace game
