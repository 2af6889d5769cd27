#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/lighting.h"
#include "engine/render/model.h"
#include "game/ids/kinds.h"
#include "game/ids/namespace.h"

namespace game {

/// Models to choose from. Each stands on the ground at its origin and faces +Z.
using PropChoice = std::vector<Asset<Model>>;

// What looks like chance here depends only on the place, so a change to one part of a map leaves the rest as it was.

const Model& ChooseProp(const PropChoice& choice, Vec3 place);
/// A little beside the place, so that scenery does not stand in rows.
Vec3 Scattered(Vec3 place);

/// Props that appear by themselves, wherever there is room for them.
struct Sprinkle {
    PropChoice props;
    float share = 0;  ///< Of the places that could have one, from 0 to 1.
    KR_FIELDS(props, share);

    /// Null for a place that stays empty.
    const Model* PropAt(Vec3 place) const;
};

struct FloorStyle {
    KRTileGroup group;    ///< Streets are in the open, so a wall that has no other floor beside it is a fence.
    Asset<Model> tile;    ///< Just below height 0.
    Asset<Model> border;  ///< Lies along each wall, which is at its origin, and reaches out towards +Z.
    Sprinkle alongWalls;  ///< At most half a tile wide and a fifth of one deep.
    Sprinkle inCorners;
    KR_FIELDS(Required(group), tile, Optional(border), alongWalls, inCorners);
};

struct WallStyle {
    OrderedMap<KRTile, Asset<Model>> kinds;  ///< One tile long, along X. The plain wall stands in for a missing window.
    Asset<Model> post;                       ///< Where walls end or meet.
    KR_FIELDS(Required(kinds), post);

    void OnLoaded(const Json& source) const;
};

/// The look of a level. All themes name the same floors and props, so that any map goes with any of them.
struct LevelTheme {
    Daylight daylight;
    Color land;        ///< All round the level.
    Sprinkle scenery;  ///< On the tiles round the level.
    OrderedMap<std::string, FloorStyle> floors;
    WallStyle walls;
    WallStyle fences;
    OrderedMap<std::string, PropChoice> props;
    KR_FIELDS(daylight, land, scenery, floors, Required(walls), Required(fences), props);
};

}  // namespace game
