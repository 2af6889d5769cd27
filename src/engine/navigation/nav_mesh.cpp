/*
 * Keeps a Detour mesh of tiles in step with a layout of solids and links, and searches it for near
 * points and ways. A change is reduced to the bounds of what differs; the tiles that touch them
 * are baked again, and then all polygons are numbered anew by island. Polygons joined by links
 * share an island, so asking whether two are connected is a lookup, not a search. Path searches
 * share one buffer.
 */
#include "engine/navigation/nav_mesh.h"

#include <utility>

#include "engine/core/function_ref.h"
#include "engine/core/list.h"

namespace engine {
namespace {

// Together these fill the 22 bits that Detour has for naming a polygon.
constexpr int kMostTiles = 1 << 13;
constexpr int kMostPolygonsPerTile = 1 << 9;

constexpr int kSearchNodes = 8192;
constexpr int kNoIsland = -1;

/// Adds the bounds of all that only one of the lists holds.
template <class Part>
void AddDifferences(const std::vector<Part>& before, const std::vector<Part>& after, std::vector<Bounds>& changes) {
    // Going from A, B, C to A, C leaves B, C against C once the common start is skipped, so just
    // the bounds of B are added. A part that moved differs in both lists, which reports its old
    // place and its new one.
    const auto [firstBefore, firstAfter] = std::ranges::mismatch(before, after);
    const std::span<const Part> rests[] = {{firstBefore, before.end()}, {firstAfter, after.end()}};
    for (const int side : {0, 1}) {
        for (const Part& part : rests[side]) {
            if (!Contains(rests[1 - side], part)) changes.push_back(part.GetBounds());
        }
    }
}

class PolygonVisit final : public dtPolyQuery {
public:
    explicit PolygonVisit(FunctionRef<void(dtPolyRef)> visitor) : _visitor(visitor) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::for_each_n(polygons, count, _visitor);
    }

private:
    FunctionRef<void(dtPolyRef)> _visitor;
};

}  // namespace

// The order of the members matters: the baker needs _layout, and the counts need the baker. An
// area 100 wide with tiles of 32 has 4 columns. The upper clamp is one past kMostTiles, so too
// large a count is still refused below, while _columns * _rows fits an int.
NavMesh::NavMesh(const BakeSettings& settings, NavLayout layout)
    : _layout(std::move(layout)),
      _baker(settings, _layout),
      _columns(Clamp(CeilToInt(_baker.Area().Size().x / _baker.TileSize()), 1, kMostTiles + 1)),
      _rows(Clamp(CeilToInt(_baker.Area().Size().z / _baker.TileSize()), 1, kMostTiles + 1)) {
    const Vec3 origin = _baker.Area().Min();
    const dtNavMeshParams grid{
        {origin.x, origin.y, origin.z}, _baker.TileSize(), _baker.TileSize(), _columns * _rows, kMostPolygonsPerTile};
    if (grid.maxTiles > kMostTiles || dtStatusFailed(_mesh.init(&grid) | _query.init(&_mesh, kSearchNodes))) {
        Fail("A floor of {} by {} is too large for a navigation mesh", _baker.Area().Size().x, _baker.Area().Size().z);
    }
    BakeTilesTouching({_baker.Area()});
}

void NavMesh::Change(NavLayout layout) {
    // The differences must be taken before _layout is replaced. Without any, no tile is touched
    // and every Ref to the mesh holds on.
    std::vector<Bounds> changes;
    AddDifferences(_layout.solids, layout.solids, changes);
    AddDifferences(_layout.links, layout.links, changes);
    _layout = std::move(layout);
    if (!changes.empty()) BakeTilesTouching(changes);
}

void NavMesh::BakeTilesTouching(const std::vector<Bounds>& changes) {
    RenewLifetime();
    for (int z = 0; z < _rows; ++z) {
        for (int x = 0; x < _columns; ++x) {
            const auto touches = [tile = _baker.Surroundings(x, z)](const Bounds& b) { return b.Intersects(tile); };
            if (std::ranges::any_of(changes, touches)) Guarded("Navigation mesh", [&] { BakeTile(x, z); });
        }
    }
    FindIslands();
}

void NavMesh::BakeTile(int x, int z) {
    // Detour adds no tile where one already lies, so the old one goes first. If nothing is baked,
    // the place stays empty.
    if (const dtTileRef old = _mesh.getTileRefAt(x, z, 0)) _mesh.removeTile(old, nullptr, nullptr);
    const auto [bytes, size] = _baker.Bake(x, z, _layout);
    // DT_TILE_FREE_DATA gives the bytes to the mesh, but only once the tile is added; after a
    // failure they must be freed here.
    if (bytes && dtStatusFailed(_mesh.addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) {
        dtFree(bytes);
        Fail("Tile {}, {} is too intricate", x, z);
    }
}

void NavMesh::FindIslands() {
    std::vector<dtPolyRef> polygons;
    _firstOfTile.clear();
    for (int i = 0; i < _mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = std::as_const(_mesh).getTile(i);
        // Empty slots get an offset too, so that a tile's number can index this list. Tiles of 3,
        // 0 and 5 polygons start at 0, 3 and 3, so polygon 2 of the last has index 5.
        _firstOfTile.push_back(Count(polygons));
        const int count = tile->header ? tile->header->polyCount : 0;
        for (int polygon = 0; polygon < count; ++polygon) polygons.push_back(_mesh.getPolyRefBase(tile) | polygon);
    }
    _islands.assign(polygons.size(), kNoIsland);
    for (int i = 0; i < Count(polygons); ++i) {
        if (_islands[i] == kNoIsland) Flood(polygons[i], i);
    }
}

// A polygon can be pushed several times before it is numbered, so it is tested when it is taken
// off. Links are followed outwards only, so an island means reachable both ways only while every
// link can be crossed both ways.
void NavMesh::Flood(dtPolyRef start, int island) {
    for (std::vector open{start}; !open.empty();) {
        const dtPolyRef next = open.back();
        open.pop_back();
        if (IslandOf(next) != kNoIsland) continue;
        _islands[IndexOf(next)] = island;

        const dtMeshTile* tile = nullptr;
        const dtPoly* polygon = nullptr;
        _mesh.getTileAndPolyByRefUnsafe(next, &tile, &polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next) {
            open.push_back(tile->links[link].ref);
        }
    }
}

int NavMesh::IndexOf(dtPolyRef polygon) const {
    return _firstOfTile[_mesh.decodePolyIdTile(polygon)] + static_cast<int>(_mesh.decodePolyIdPoly(polygon));
}

// The infinite radius still ends: `from` lies on the island itself, so some point is found, and
// its distance caps the reach.
std::optional<MeshPoint> NavMesh::NearestReachable(Vec3 position, dtPolyRef from) const {
    return Nearest(position, kInfinity, IslandOf(from));
}

std::optional<MeshPoint> NavMesh::Nearest(Vec3 position, float radius, std::optional<int> island) const {
    if (!IsFinite(position) || !(radius >= 0)) return {};
    MeshPoint nearest;
    float least = kInfinity;
    const auto consider = [&](dtPolyRef polygon) {
        if (island && IslandOf(polygon) != *island) return;
        Vec3 point;
        _query.closestPointOnPoly(polygon, &position.x, &point.x, nullptr);
        if (const float distance = Distance(point, position); distance < least) {
            least = distance;
            nearest = {polygon, point};
        }
    };
    PolygonVisit visit(consider);

    // The answer is mostly close by, so the search widens only until nothing nearer can lie outside it.
    const Bounds& area = _baker.Area();
    // A polygon whose bounds touch the box can have its nearest point outside it. If a reach of 1
    // finds one at 2.5, another may lie at 2, so the next reach is 2.5 and the least is then
    // final. The reach never passes the radius, so neither does the answer.
    for (float reach = std::min(radius, 1.0f);; reach = std::min({reach * 4, least, radius})) {
        const Bounds box = Bounds::FromMinMax(area.ClosestPoint(position - reach), area.ClosestPoint(position + reach));
        _query.queryPolygons(&box.center.x, &box.extents.x, &_filter, &visit);
        if (nearest.polygon && least <= reach) return nearest;
        if (reach >= radius) return {};
    }
}

NavMesh::Corridor NavMesh::FindCorridor(const MeshPoint& start, const MeshPoint& goal) {
    const float* from = &start.position.x;
    const float* to = &goal.position.x;
    int count = 0;
    const auto arrives = [&] { return count > 0 && _corridor[count - 1] == goal.polygon; };

    // A straight line is cheaper than the search, and across open floor also better.
    float clear = 0;
    Vec3 wall;
    _query.raycast(start.polygon, from, to, &_filter, &clear, &wall.x, _corridor.data(), &count, kLongestCorridor);
    if (!arrives()) {
        _query.findPath(start.polygon, goal.polygon, from, to, &_filter, _corridor.data(), &count, kLongestCorridor);
    }

    Corridor corridor{std::span(_corridor).first(count), goal};
    if (!arrives()) {
        corridor.end.polygon = At(_corridor, count - 1);
        _query.closestPointOnPoly(corridor.end.polygon, to, &corridor.end.position.x, nullptr);
    }
    return corridor;
}

std::vector<Vec3> NavMesh::FindCorners(const MeshPoint& start, const MeshPoint& goal) {
    const auto [polygons, end] = FindCorridor(start, goal);
    std::vector<Vec3> corners(polygons.size() + 2);
    int count = 0;
    _query.findStraightPath(&start.position.x, &end.position.x, polygons.data(), Count(polygons), &corners[0].x,
                            nullptr, nullptr, &count, Count(corners));
    corners.resize(count);
    return corners;
}

}  // namespace engine
