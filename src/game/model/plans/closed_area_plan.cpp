/*
 * Splits the tiles that the squad can reach into regions, by flooding from tile to tile until a
 * wall or a shut doorway stops it. The region nearest to the start is open from the beginning, and
 * each of the others takes the tag at its own index. For each area, one pass over the map's
 * objects links the barriers beside it and attaches what waits inside, and then a cover goes in
 * front of the list. All this works on local positions, so it has to run before the objects are
 * placed in the scene.
 */
#include "game/model/plans/closed_area_plan.h"

#include <algorithm>

#include "engine/core/list.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/tree_builder.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/boss.h"
#include "game/model/guidance/notifications.h"
#include "game/model/objectives/breaching.h"
#include "game/model/spawning/spawn_points.h"
#include "korvane/ecs/authoring.h"

namespace game {
namespace {

constexpr float kTile = FloorPlan::kTileSize;

using Objects = std::vector<std::unique_ptr<SceneObject>>;

template <class T>
bool Provides(const SceneObject& object) {
    return static_cast<bool>(object.GetComponent<KRProvider<T>>());
}

/// Tiles between which one can walk without opening anything.
struct Region {
    std::vector<Vec3> tileCenters;

    bool Covers(Vec3 point) const {
        return std::ranges::any_of(tileCenters, [point](Vec3 center) {
            // The edges count as inside: the tile at x = 10 covers 5 to 15, and its neighbour at 0
            // covers -5 to 5. A point on the line between them, such as the middle of a wall, is
            // therefore covered from both sides.
            return std::max(std::abs(point.x - center.x), std::abs(point.z - center.z)) <= kTile / 2;
        });
    }
};

bool IsOpen(const FloorPlan::Wall* wall, const Objects& objects) {
    // A barrier shuts a doorway only when it stands on the very middle of it.
    const auto shutsIt = [wall](const auto& object) {
        return Provides<UnlockClosedArea>(*object) && IsZero(object->LocalPosition() - wall->center);
    };
    return !wall || (wall->IsDoorway() && std::ranges::none_of(objects, shutsIt));
}

Region RegionAround(Vec3 tileCenter, const FloorPlan& plan, const Objects& objects) {
    Region region{{tileCenter}};
    // The list of tiles is also the queue, so it grows while the loop runs. A region that begins
    // on a floor stays on the map, since the plan refuses a floor with an open side or a doorway
    // towards a place without one.
    for (std::size_t next = 0; next < region.tileCenters.size(); ++next) {
        // A copy, because push_back may move the elements.
        const Vec3 from = region.tileCenters[next];
        for (const Vec3& side : kTileSides) {
            const Vec3 to = from + side * kTile;
            if (IsOpen(plan.WallOf(from, side), objects) && !region.Covers(to)) region.tileCenters.push_back(to);
        }
    }
    return region;
}

/// The nearest to the start first. What the squad can never reach is scenery, and stays uncovered.
std::vector<Region> FindClosedRegions(const FloorPlan& plan, const Objects& objects) {
    std::vector<FloorPlan::Tile> tiles = plan.Tiles();
    // Tiles that were never reached still hold the default count. Steps are counted through
    // doorways even where a barrier stands, so the tiles behind a shut door stay in.
    std::erase_if(tiles, [](const auto& tile) { return tile.stepsFromStart == FloorPlan::Tile().stepsFromStart; });
    // Stable, so that equally distant tiles keep the map's order and the areas get the same tags
    // at each load.
    std::ranges::stable_sort(tiles, {}, &FloorPlan::Tile::stepsFromStart);

    std::vector<Region> regions;
    for (const FloorPlan::Tile& tile : tiles) {
        if (FindFirst(regions, [&](const Region& region) { return region.Covers(tile.center); })) continue;
        regions.push_back(RegionAround(tile.center, plan, objects));
    }
    // The first region grew from a tile at 0 steps, where the squad sets out. A map without a
    // start has no regions at all, hence the check.
    if (!regions.empty()) regions.erase(regions.begin());
    return regions;
}

/// A barrier opens the areas on both of its sides, and leads to the one that it faces.
void LinkBarrier(const SceneObject& barrier, const Region& region, const KRTag& areaTag) {
    const Vec3 step = barrier.LocalRotation() * kForward;
    // The barrier stands on the border, which both regions cover, so a point one step ahead
    // decides. For one at x = 5 that faces +X, x = 6 lies in the area it leads to and x = 4 in the
    // one behind.
    const bool leadsIn = region.Covers(barrier.LocalPosition() + step);
    auto& opens = barrier.Require<KRProvider<UnlockClosedArea>>().Value();
    if (leadsIn) opens.areaTag = areaTag;
    if (leadsIn || region.Covers(barrier.LocalPosition() - step)) opens.areasTags.push_back(areaTag);
}

/// A boss has an entrance of its own.
bool WaitsForOpening(const SceneObject& object) {
    // An object that already names its area keeps it.
    if (Provides<AttachToArea>(object) || Provides<Boss>(object)) return false;
    return Provides<TargetNotification>(object) ||
           (Provides<SpawnPointOneTime>(object) && Provides<EnemyLevel>(object));
}

std::unique_ptr<SceneObject> MakeCover(const ObjectRecipe& recipe, const Region& region, const KRTag& areaTag) {
    std::unique_ptr<SceneObject> cover = TreeBuilder::FromJson(recipe.json, "Cover");
    cover->Require<KRProvider<TagRef>>().Value().tags = {areaTag};

    auto& renderer = cover->Require<ModelRenderer>();
    const auto lids = std::make_shared<Model>();
    // One lid for each tile, all merged into a single model. The recipe's model is read on each
    // turn, so it may be replaced only after the loop.
    for (const Vec3& center : region.tileCenters) lids->Add(*renderer.GetModel(), Compose(center, kIdentity, kOne));
    renderer.SetModel(lids);
    return cover;
}

}  // namespace

void ClosedAreaPlan::Apply(const FloorPlan& plan, Objects& objects, const Json& source) const {
    const std::vector<Region> regions = FindClosedRegions(plan, objects);
    // Checked before anything is changed, since the loop below takes a tag for each region by
    // index.
    if (regions.size() > tags.size()) source.Fail("{} closed areas are more than {}", regions.size(), tags.size());

    for (std::size_t index = 0; index < regions.size(); ++index) {
        for (const auto& object : objects) {
            if (Provides<UnlockClosedArea>(*object)) {
                LinkBarrier(*object, regions[index], tags[index]);
            } else if (WaitsForOpening(*object) && regions[index].Covers(object->LocalPosition())) {
                // From now on the object no longer waits for an opening, so one that stands on the
                // border of two areas belongs to the first alone.
                object->AddComponent<KRProvider<AttachToArea>>().Value().areaTag = tags[index];
            }
        }
        // In front, so that it is an entity before anything asks to be attached to it.
        objects.insert(objects.begin(), MakeCover(cover, regions[index], tags[index]));
    }
}

}  // namespace game
