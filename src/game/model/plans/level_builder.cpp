/*
 * Turns a finished plan into models and colliders. Builder goes over the tiles, the walls and the
 * marks, and gathers most models in the patches, which are shown under the scenery once all of
 * them are in. The colliders go to the solids instead, so ground, walls and furniture can each
 * mean something different when hit. Marked props stand where the map has them, while sprinkled
 * ones fill places that no mark is near. Objects in marks are not made here, but they do keep
 * sprinkled props away.
 */
#include "game/model/plans/level_builder.h"

#include "engine/core/list.h"
#include "engine/physics/collider.h"
#include "engine/render/model_renderer.h"
#include "game/ids/tile_groups.h"
#include "game/ids/walls.h"
#include "game/model/plans/model_patches.h"

namespace game {
namespace {

// Metres.
constexpr float kTile = FloorPlan::kTileSize;
constexpr float kThickness = FloorPlan::kWallThickness;
constexpr float kSolidHeight = 6;  // Walls look low, for the camera's sake, but nobody sees or shoots over them.
constexpr float kGroundDepth = 4;
constexpr float kClearance = 5.5f;  // Between a sprinkled prop and anything that the map places.
constexpr float kCornerInset = 1.8f;
constexpr float kSceneryReach = 30;
constexpr float kLandReach = 70;
constexpr float kLandHeight = -0.2f;

void AddBox(SceneObject& holder, const Bounds& box, Vec3 position, Vec3 facing = kForward) {
    // The collider takes only a size and a centre, so the turn has to be worked into the box
    // first.
    const Bounds placed = box.Transformed(Compose(position, LookRotation(facing), kOne));
    holder.AddComponent<BoxCollider>(placed.Size(), placed.center);
}

// Serves one build: the patches and the posts pile up in it, and it only refers to the plan, the
// theme and the solids.
class Builder {
public:
    Builder(const FloorPlan& plan, const LevelTheme& theme, const LevelSolids& solids)
        : _plan(plan), _theme(theme), _solids(solids) {}

    void Build(SceneObject& scenery) {
        AddGround();
        for (const FloorPlan::Tile& tile : _plan.Tiles()) AddFloor(tile);
        for (const FloorPlan::Wall& wall : _plan.Walls()) AddWall(wall);
        for (const FloorPlan::Mark& mark : _plan.Marks()) AddMarkedProp(mark);
        AddScenery();
        // Has to follow everything that adds to the patches.
        _patches.ShowUnder(scenery);
        AddLand(scenery);
        scenery.AddComponent<Lighting>().daylight = _theme.daylight;
    }

private:
    bool HasFloor(Vec3 point) const { return !_plan.FloorAt(point).empty(); }

    /// One box for each unbroken row of tiles.
    void AddGround() {
        for (const FloorPlan::Tile& tile : _plan.Tiles()) {
            // Only the westernmost tile of an unbroken row goes on, and its box covers the rest.
            if (tile.floor.empty() || HasFloor(tile.center - kRight * kTile)) continue;
            // Three tiles in a row give 30 m, so the box runs from 5 m west of the first centre to
            // 25 m east of it, with its top at height 0. The loop ends at the map's edge at the
            // latest, since there is no floor beyond it.
            float length = kTile;
            while (HasFloor(tile.center + kRight * length)) length += kTile;
            const Vec3 corner(-kTile / 2, -kGroundDepth, -kTile / 2);
            AddBox(*_solids.ground, Bounds::FromMinMax(corner, corner + Vec3(length, kGroundDepth, kTile)),
                   tile.center);
        }
    }

    void AddFloor(const FloorPlan::Tile& tile) {
        if (tile.floor.empty()) return;
        const FloorStyle& style = _theme.floors.At(tile.floor);
        _patches.Add(*style.tile, tile.center);
        for (const Vec3& side : kTileSides) {
            const FloorPlan::Wall* wall = _plan.WallOf(tile.center, side);
            // The border also runs along doorways, and faces into the tile.
            if (wall && style.border) _patches.Add(*style.border, wall->center, -side);
            // What stands behind a south wall would be hidden from the camera.
            if (HasSolidWall(tile, side) && side != -kForward) Furnish(tile, style, side);
        }
    }

    bool HasSolidWall(const FloorPlan::Tile& tile, Vec3 side) const {
        const FloorPlan::Wall* wall = _plan.WallOf(tile.center, side);
        return wall && !wall->IsDoorway();
    }

    void Furnish(const FloorPlan::Tile& tile, const FloorStyle& style, Vec3 side) {
        // The face of the wall is 4.5 m from the tile's centre, as half of the wall's 1 m
        // thickness lies inside the tile.
        const Vec3 face = tile.center + side * ((kTile - kThickness) / 2);
        if (const Model* prop = Sprinkled(style.alongWalls, face)) AddPropAgainstWall(*prop, face, -side);

        // A corner needs two solid walls, this one to the west or east and the north one. The
        // north wall itself is skipped, or the corner would have no second side.
        if (side == kForward || !HasSolidWall(tile, kForward)) return;
        // 5 - 1.8 = 3.2 m from the centre along both axes.
        const Vec3 corner = tile.center + (side + kForward) * (kTile / 2 - kCornerInset);
        if (const Model* prop = Sprinkled(style.inCorners, corner)) AddProp(*prop, corner, -kForward);
    }

    // Null when a mark of any kind is closer than the clearance, or when the sprinkle has nothing
    // for this place.
    const Model* Sprinkled(const Sprinkle& sprinkle, Vec3 place) const {
        const auto isNear = [&](const FloorPlan::Mark& mark) { return Distance(mark.position, place) < kClearance; };
        return FindFirst(_plan.Marks(), isNear) ? nullptr : sprinkle.PropAt(place);
    }

    void AddMarkedProp(const FloorPlan::Mark& mark) {
        if (mark.entry->prop.empty()) return;
        // The theme may offer several models for a kind. The place picks one, so the same map
        // gives the same prop.
        const Model& prop = ChooseProp(_theme.props.At(mark.entry->prop), mark.position);
        if (mark.entry->againstWall) return AddPropAgainstWall(prop, mark.position, mark.facing);
        AddProp(prop, mark.position, mark.facing);
    }

    void AddPropAgainstWall(const Model& prop, Vec3 face, Vec3 facing) {
        // Puts the back of the prop on the wall's face, not its middle. With a box that begins at
        // z = -0.4, the prop moves 0.4 m out from the wall.
        AddProp(prop, face - facing * ObstacleOf(prop).value_or(Bounds()).Min().z, facing);
    }

    void AddProp(const Model& prop, Vec3 position, Vec3 facing) {
        _patches.Add(prop, position, facing);
        // A prop without an obstacle is only seen, and blocks nobody.
        if (const auto obstacle = ObstacleOf(prop)) AddBox(*_solids.furniture, *obstacle, position, facing);
    }

    void AddWall(const FloorPlan::Wall& wall) {
        const WallStyle& style = StyleOf(wall);
        // A style without a model for this kind of wall shows its plain wall.
        _patches.Add(*style.kinds.GetOr(wall.kind, style.kinds.At(KRWalls::Wall)), wall.center, wall.facing);

        // Half a thickness beyond the tile's end, 5.5 m from the middle, so that the boxes of two
        // walls close the corner where they meet.
        constexpr float kEnd = (kTile + kThickness) / 2;
        constexpr float kJamb = FloorPlan::kDoorwayWidth / 2;
        // A doorway gets two boxes, from -5.5 to -3.5 and from 3.5 to 5.5, which leaves the 7 m
        // between them free.
        AddSolid(wall, -kEnd, wall.IsDoorway() ? -kJamb : kEnd);
        if (wall.IsDoorway()) AddSolid(wall, kJamb, kEnd);

        const Vec3 along = Cross(kUp, wall.facing);
        AddPost(wall, along);
        AddPost(wall, -along);
    }

    void AddSolid(const FloorPlan::Wall& wall, float from, float to) {
        const Bounds box = Bounds::FromMinMax({from, 0, -kThickness / 2}, {to, kSolidHeight, kThickness / 2});
        AddBox(*_solids.walls, box, wall.center, wall.facing);
    }

    /// None where the wall runs straight on.
    void AddPost(const FloorPlan::Wall& wall, Vec3 towards) {
        const Vec3 end = wall.center + towards * (kTile / 2);
        const FloorPlan::Wall* next = _plan.WallOf(end, towards);
        const WallStyle& style = StyleOf(wall);
        // Styles are compared by address, since StyleOf returns one of the theme's own two. Walls
        // that meet at a point would each add a post, so the list lets through one for each style:
        // where a fence meets a building, both may stand.
        if ((next && &StyleOf(*next) == &style) || Contains(_posts, std::pair(end, &style))) return;
        _posts.emplace_back(end, &style);
        _patches.Add(*style.post, end);
    }

    const WallStyle& StyleOf(const FloorPlan::Wall& wall) const {
        // One metre to either side of the wall. A single indoor side is enough, so a house's outer
        // wall is a wall and not a fence.
        const bool isOfBuilding = IsIndoors(wall.center + wall.facing) || IsIndoors(wall.center - wall.facing);
        return isOfBuilding ? _theme.walls : _theme.fences;
    }

    bool IsIndoors(Vec3 point) const {
        // The floor is checked first, because a place without one has no name to look up in the
        // theme.
        return HasFloor(point) && _theme.floors.At(_plan.FloorAt(point)).group != KRTileGroups::Street;
    }

    void AddScenery() {
        // Keeps to the grid of the tiles as long as the reach is a whole number of them. A map of
        // 20 m gives 10 + 30 - 5 = 35, so the centres run from -35 to 35 and include the map's own
        // -5 and 5.
        const Vec2 last = _plan.Size() / 2.0f + kSceneryReach - kTile / 2;
        for (float z = -last.y; z <= last.y; z += kTile) {
            for (float x = -last.x; x <= last.x; x += kTile) AddScenery({x, 0, z});
        }
    }

    void AddScenery(Vec3 tileCenter) {
        const Model* prop = HasFloor(tileCenter) ? nullptr : Sprinkled(_theme.scenery, tileCenter);
        // Whether and which prop is decided at the tile's centre, and only then is it moved off
        // the grid.
        if (prop) _patches.Add(*prop, WithY(Scattered(tileCenter), kLandHeight), -kForward);
    }

    // A single plane that reaches 70 m past the map on each side, so 160 m for a map of 20 m. It
    // lies a little below height 0, where the ground boxes have their tops. It stays out of the
    // patches to have a renderer of its own, without a shadow.
    void AddLand(SceneObject& scenery) const {
        const auto land = std::make_shared<Model>();
        land->Add({.shape = PartShape::Plane,
                   .size = Flat(Vec3(_plan.Size().x, 0, _plan.Size().y) + 2 * kLandReach),
                   .position = kUp * kLandHeight,
                   .color = _theme.land});
        scenery.AddComponent<ModelRenderer>(land).SetCastsShadow(false);
    }

    const FloorPlan& _plan;
    const LevelTheme& _theme;
    const LevelSolids& _solids;
    ModelPatches _patches;
    std::vector<std::pair<Vec3, const WallStyle*>> _posts;
};

}  // namespace

void BuildLevel(const FloorPlan& plan, const LevelTheme& theme, const LevelSolids& solids, SceneObject& scenery) {
    Builder(plan, theme, solids).Build(scenery);
}

}  // namespace game
