/*
 * Samples the solids of a layout into columns with Recast and turns the floors among them into
 * tiles that Detour can load. The constructor converts the settings to whole cells and measures
 * the area that the walkable solids span; x and z count tiles from its least corner. Bake then
 * runs the stages in a fixed order, each fed by the one before: columns, floors, polygons, relief,
 * packed bytes. It returns empty data as soon as no floor is left, while a failing stage ends in
 * Check.
 */
#include "engine/navigation/tile_baker.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr float kLeastTileSize = 16;  ///< A link can reach no further than the next tile.
constexpr float kCellHeight = 0.125f;
constexpr float kOutlineError = 1.3f;  ///< Cells by which an edge may stray from a wall.
constexpr int kLeastIsland = 4;        ///< Cells; a smaller patch of floor is dropped.
constexpr int kMergedRegion = 400;     ///< Cells; a smaller region joins a neighbour.
constexpr unsigned short kPassable = 1;

void Check(bool succeeded) {
    if (!succeeded) Fail("A tile of the navigation mesh could not be baked");
}

Bounds BoundsOfFloors(const NavLayout& layout) {
    std::optional<Bounds> all;
    for (const BakedSolid& solid : layout.solids) {
        if (!solid.walkable) continue;
        // Starts from the first walkable solid, so that a default Bounds does not stretch the
        // result.
        if (!all) all = solid.GetBounds();
        all->Encapsulate(solid.GetBounds());
    }
    return all.value_or(Bounds());
}

/// Columns are sampled at their middles, which would miss a thin wall unless it is grown sideways by half a cell.
Shape Widened(Shape shape, float by) {
    // The rotated up vector tells how upright each of the shape's own axes is, and an upright axis
    // does not grow. Unturned, the core gains (by, 0, by); lying on its side with x upright, it
    // gains (0, by, by).
    shape.core += by * (1.0f - glm::abs(Inverse(shape.rotation) * kUp));
    return shape;
}

}  // namespace

// Members are initialised in the order of their declaration, so _radiusCells has to stay declared
// before _borderCells. Height is rounded up and the step down, so that neither favours the agent:
// a height of 1.8 takes 15 cells of 0.125, a step of 0.4 only 3.
TileBaker::TileBaker(const BakeSettings& settings, const NavLayout& layout)
    : _settings(settings),
      _area(BoundsOfFloors(layout)),
      _tileCells(CeilToInt(kLeastTileSize / settings.cellSize)),
      _radiusCells(RoundToInt(settings.agentRadius / settings.cellSize)),
      _borderCells(_radiusCells + 3),
      _heightCells(std::max(CeilToInt(settings.agentHeight / kCellHeight), 3)),
      _stepCells(FloorToInt(settings.stepHeight / kCellHeight)) {
    // Leaves headroom above the highest floor, so that a solid hanging low over it is still
    // sampled.
    _area.extents.y += settings.agentHeight;
    // From a bottom of -2, for example, a floor at height 0 lies exactly 16 cells up.
    _bottom = std::floor(_area.Min().y);
}

Bounds TileBaker::Surroundings(int x, int z) const {
    // With cells of 0.25 and a radius of 0.5, the border is 2 + 3 = 5 cells, or 1.25. Tile 1 of
    // size 16 then spans 14.75 to 33.25 from the area's corner, which is the 64 + 2 * 5 = 74 cells
    // that Rasterize allocates.
    const Vec3 border = Flat(kOne) * (static_cast<float>(_borderCells) * _settings.cellSize);
    const Vec3 corner = _area.Min() + Vec3(x, 0, z) * TileSize();
    return Bounds::FromMinMax(WithY(corner, _bottom) - border, WithY(corner + TileSize(), _area.Max().y) + border);
}

TileBaker::TileData TileBaker::Bake(int x, int z, const NavLayout& layout) {
    const Floors floors = FindFloors(*Rasterize(Surroundings(x, z), layout));
    if (!floors) return {};
    const Polygons polygons = Outline(*floors);
    // Detour refuses to pack a tile without polygons, and Check would report that as a failure
    // although an empty tile is a normal result.
    if (!polygons || polygons->npolys == 0) return {};
    return Pack(x, z, *polygons, *MeasureRelief(*polygons, *floors), layout);
}

TileBaker::Heightfield TileBaker::Rasterize(const Bounds& surroundings, const NavLayout& layout) {
    const int cells = _tileCells + 2 * _borderCells;
    const Vec3 min = WithY(surroundings.Min(), _bottom);
    const Vec3 max = surroundings.Max();
    Heightfield field(rcAllocHeightfield());
    Check(rcCreateHeightfield(&_context, *field, cells, cells, &min.x, &max.x, _settings.cellSize, kCellHeight));

    // The floors first: added under a wall, one would make the wall's top walkable.
    for (const bool walkable : {true, false}) {
        for (const BakedSolid& solid : layout.solids) {
            if (solid.walkable == walkable && solid.GetBounds().Intersects(surroundings)) Rasterize(solid, *field);
        }
    }
    return field;
}

/// Fills each column from the solid's underside to its top, so that no floor is left inside it.
void TileBaker::Rasterize(const BakedSolid& solid, rcHeightfield& field) {
    const Shape shape = Widened(solid.shape, field.cs / 2);
    // The probes start one unit beyond the shape, so that neither begins in touch with it.
    const Vec3 min = shape.GetBounds().Min() - kUp;
    const Vec3 max = shape.GetBounds().Max() + kUp;
    const Vec3 origin = glm::make_vec3(field.bmin);
    // A normal's y is the cosine of the slope: at a limit of 45 degrees it must be at least 0.707.
    const float leastUp = std::cos(_settings.maxSlope * kDegToRad);

    // Clamping keeps a solid that juts out of the field within its columns.
    const auto cell = [&](float offset) { return Clamp(FloorToInt(offset / field.cs), 0, field.width - 1); };
    const auto level = [&](float y) { return Clamp(RoundToInt((y - origin.y) / field.ch), 1, RC_SPAN_MAX_HEIGHT); };
    for (int z = cell(min.z - origin.z), lastZ = cell(max.z - origin.z); z <= lastZ; ++z) {
        for (int x = cell(min.x - origin.x), lastX = cell(max.x - origin.x); x <= lastX; ++x) {
            const Vec3 column = origin + (Vec3(x, 0, z) + 0.5f) * field.cs;
            const auto top = FirstImpact(Shape::Sphere(WithY(column, max.y), 0), kDown, kInfinity, shape);
            if (!top) continue;
            const auto underside = FirstImpact(Shape::Sphere(WithY(column, min.y), 0), kUp, kInfinity, shape);
            const int high = level(top->point.y);
            // A span needs some thickness. If both faces of a thin slab round to level 16, it
            // fills 15 to 16; as level never returns less than 1, low cannot fall below 0.
            const int low = std::min(level(underside.value_or(*top).point.y), high - 1);
            const auto area = solid.walkable && top->normal.y >= leastUp ? RC_WALKABLE_AREA : RC_NULL_AREA;
            // An obstacle whose top is at most _stepCells above the floor it overlaps merges into
            // a span that stays walkable.
            Check(rcAddSpan(&_context, field, x, z, low, high, area, _stepCells));
        }
    }
}

TileBaker::Floors TileBaker::FindFloors(rcHeightfield& field) {
    // Drops floor beside a fall deeper than a step, and then floor without the headroom to stand.
    rcFilterLedgeSpans(&_context, _heightCells, _stepCells, field);
    rcFilterWalkableLowHeightSpans(&_context, _heightCells, field);
    // Recast counts only walkable spans here, so a tile with nothing but walls ends at this point.
    if (rcGetHeightFieldSpanCount(&_context, field) == 0) return {};

    Floors floors(rcAllocCompactHeightfield());
    Check(rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, field, *floors));
    // Takes the agent's radius off the floor's edges, so that the mesh describes where its centre
    // may go. This has to precede the regions, which are built from what is left.
    Check(rcErodeWalkableArea(&_context, _radiusCells, *floors));
    // Monotone regions need no distance field, so none is built. The border is kept out of the
    // regions and thus out of the polygons.
    Check(rcBuildRegionsMonotone(&_context, *floors, _borderCells, kLeastIsland, kMergedRegion));
    return floors;
}

TileBaker::Polygons TileBaker::Outline(rcCompactHeightfield& floors) {
    const Freed<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
    Check(rcBuildContours(&_context, floors, kOutlineError, 0, *contours));
    if (contours->nconts == 0) return {};

    Polygons polygons(rcAllocPolyMesh());
    Check(rcBuildPolyMesh(&_context, *contours, DT_VERTS_PER_POLYGON, *polygons));
    // Recast leaves the flags to the caller, and a Detour filter passes only polygons with a flag
    // that it includes.
    std::fill_n(polygons->flags, polygons->npolys, kPassable);
    return polygons;
}

TileBaker::Relief TileBaker::MeasureRelief(const rcPolyMesh& polygons, const rcCompactHeightfield& floors) {
    constexpr float kSampleSpacing = 6;  // cells
    Relief relief(rcAllocPolyMeshDetail());
    Check(rcBuildPolyMeshDetail(&_context, polygons, floors, kSampleSpacing * floors.cs, kCellHeight, *relief));
    // Recast lays the relief one cell above the polygons.
    for (int i = 0; i < relief->nverts; ++i) relief->verts[i * 3 + 1] -= kCellHeight;
    return relief;
}

TileBaker::TileData TileBaker::Pack(int x, int z, const rcPolyMesh& polygons, const rcPolyMeshDetail& relief,
                                    const NavLayout& layout) {
    // Detour picks out the links that concern this tile. An end may lie in the margin that the mesh keeps from edges.
    static_assert(sizeof(BakedLink) == 6 * sizeof(float));
    // Detour reads each link as six floats, one end after the other, and its properties from
    // parallel arrays, which must outlive the call that packs them.
    const std::size_t links = layout.links.size();
    const std::vector<float> linkReach(links, 2 * _settings.agentRadius + _settings.cellSize);
    const std::vector<unsigned short> linkFlags(links, kPassable);
    const std::vector<unsigned char> linkAreas(links, RC_WALKABLE_AREA);
    const std::vector<unsigned char> linkDirections(links, DT_OFFMESH_CON_BIDIR);

    dtNavMeshCreateParams tile{
        .verts = polygons.verts,
        .vertCount = polygons.nverts,
        .polys = polygons.polys,
        .polyFlags = polygons.flags,
        .polyAreas = polygons.areas,
        .polyCount = polygons.npolys,
        .nvp = polygons.nvp,
        .detailMeshes = relief.meshes,
        .detailVerts = relief.verts,
        .detailVertsCount = relief.nverts,
        .detailTris = relief.tris,
        .detailTriCount = relief.ntris,
        .offMeshConVerts = reinterpret_cast<const float*>(layout.links.data()),
        .offMeshConRad = linkReach.data(),
        .offMeshConFlags = linkFlags.data(),
        .offMeshConAreas = linkAreas.data(),
        .offMeshConDir = linkDirections.data(),
        .offMeshConCount = Count(layout.links),
        .tileX = x,
        .tileY = z,
        .walkableHeight = _settings.agentHeight,
        .walkableRadius = _settings.agentRadius,
        .walkableClimb = _settings.stepHeight,
        .cs = polygons.cs,
        .ch = polygons.ch,
    };
    // Recast has already taken the border off these bounds, so they are those of the tile itself.
    std::copy_n(polygons.bmin, 3, tile.bmin);
    std::copy_n(polygons.bmax, 3, tile.bmax);

    TileData data;
    Check(dtCreateNavMeshData(&tile, &data.bytes, &data.size));
    return data;
}

}  // namespace engine
