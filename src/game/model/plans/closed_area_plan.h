#pragma once

#include <memory>
#include <vector>

#include "engine/scene/scene_object.h"
#include "game/model/plans/floor_plan.h"
#include "korvane/tags/tag.h"

namespace game {

/// How a map's closed areas are made. Whatever doors and weak walls cut off from the start is one.
struct ClosedAreaPlan {
    ObjectRecipe cover;       ///< Its model is that of one tile.
    std::vector<KRTag> tags;  ///< Handed out in the order in which the squad comes to the areas.
    KR_FIELDS(cover, tags);

    /// Adds a cover for each area to the map's objects, tells the barriers what they open, and attaches the guards and
    /// the objectives to their areas. Throws, naming `source`, when there are more areas than tags.
    void Apply(const FloorPlan& plan, std::vector<std::unique_ptr<SceneObject>>& objects, const Json& source) const;
};

}  // namespace game
