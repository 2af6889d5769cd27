#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/core/object.h"
#include "engine/navigation/tile_baker.h"

namespace engine {

/// A point on the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The walkable polygons. Every Ref to it is let go when they change, so one that holds vouches for its polygons.
class NavMesh final : public Object {
public:
    /// A longer way is found in parts.
    static constexpr int kLongestCorridor = 512;  // polygons

    struct Corridor {
        std::span<const dtPolyRef> polygons;  ///< Until the next search.
        MeshPoint end;                        ///< Short of the goal if the way is too long.
    };

    NavMesh(const BakeSettings& settings, NavLayout layout);

    /// Bakes again only the tiles around what differs. The mesh keeps to the area that it was made for.
    void Change(NavLayout layout);

    std::optional<MeshPoint> Nearest(Vec3 position, float radius) const { return Nearest(position, radius, {}); }
    /// Among the points that can be reached from a polygon, at any distance.
    std::optional<MeshPoint> NearestReachable(Vec3 position, dtPolyRef from) const;
    bool AreConnected(dtPolyRef a, dtPolyRef b) const { return IslandOf(a) == IslandOf(b); }

    /// The polygons between two points that are connected.
    Corridor FindCorridor(const MeshPoint& start, const MeshPoint& goal);
    /// The corners of the way between them, both included.
    std::vector<Vec3> FindCorners(const MeshPoint& start, const MeshPoint& goal);

    dtNavMeshQuery* Query() { return &_query; }
    const dtQueryFilter* Filter() const { return &_filter; }

private:
    void BakeTilesTouching(const std::vector<Bounds>& changes);
    void BakeTile(int x, int z);
    void FindIslands();
    void Flood(dtPolyRef start, int island);
    int IndexOf(dtPolyRef polygon) const;
    int IslandOf(dtPolyRef polygon) const { return _islands[IndexOf(polygon)]; }
    std::optional<MeshPoint> Nearest(Vec3 position, float radius, std::optional<int> island) const;

    NavLayout _layout;
    TileBaker _baker;
    int _columns;
    int _rows;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<int> _firstOfTile;  ///< Where each tile's polygons start in the next list.
    std::vector<int> _islands;      ///< Polygons that are connected have the same number.
    std::vector<dtPolyRef> _corridor = std::vector<dtPolyRef>(kLongestCorridor);
};

}  // namespace engine
