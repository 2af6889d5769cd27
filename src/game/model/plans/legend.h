#pragma once

#include <optional>
#include <string>

#include "engine/assets/fields.h"
#include "engine/assets/json.h"
#include "engine/core/ordered_map.h"
#include "game/ids/kinds.h"
#include "game/ids/namespace.h"

namespace game {

/// A scene object as content writes it, kept to be made once for each place where a map has it.
struct ObjectRecipe {
    Json json;

    void ReadJson(const Json& source, Reader&) { json = source; }
};

/// What one symbol of a map stands for. It may be several things at once, such as a doorway and the door in it.
struct LegendEntry {
    std::string floor;  ///< One of the theme's. It spreads from the symbol up to the walls, or to another floor.
    KRTile wall;
    std::string prop;  ///< One of the theme's.
    std::optional<ObjectRecipe> object;
    float turn = 0;            ///< Degrees clockwise, for the prop or the object.
    bool againstWall = false;  ///< It stands with its back to the nearest wall of its tile.
    bool start = false;        ///< The squad sets out from here, which decides how the objects in walls face.
    KR_FIELDS(floor, wall, prop, object, turn, againstWall, start);
};

using Legend = OrderedMap<std::string, LegendEntry>;

}  // namespace game
