#pragma once

#include <Recast.h>

#include <memory>

#include "engine/navigation/bake_settings.h"
#include "engine/navigation/nav_layout.h"

namespace engine {

/// Owns what Recast or Detour allocated.
template <class T, void (*Free)(T*)>
using Freed = std::unique_ptr<T, std::integral_constant<void (*)(T*), Free>>;

/// Turns a layout into the square tiles of a navigation mesh.
class TileBaker {
public:
    /// To be freed by Detour. Empty for a tile without a walkable spot.
    struct TileData {
        unsigned char* bytes = nullptr;
        int size = 0;
    };

    /// The tiles cover the walkable solids.
    TileBaker(const BakeSettings& settings, const NavLayout& layout);

    /// The tiles start at its least corner.
    const Bounds& Area() const { return _area; }
    float TileSize() const { return static_cast<float>(_tileCells) * _settings.cellSize; }
    /// All that can shape the tile lies in here.
    Bounds Surroundings(int x, int z) const;

    TileData Bake(int x, int z, const NavLayout& layout);

private:
    using Heightfield = Freed<rcHeightfield, rcFreeHeightField>;
    using Floors = Freed<rcCompactHeightfield, rcFreeCompactHeightfield>;
    using Polygons = Freed<rcPolyMesh, rcFreePolyMesh>;
    using Relief = Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>;

    Heightfield Rasterize(const Bounds& surroundings, const NavLayout& layout);
    void Rasterize(const BakedSolid& solid, rcHeightfield& field);
    Floors FindFloors(rcHeightfield& field);
    Polygons Outline(rcCompactHeightfield& floors);
    Relief MeasureRelief(const rcPolyMesh& polygons, const rcCompactHeightfield& floors);
    TileData Pack(int x, int z, const rcPolyMesh& polygons, const rcPolyMeshDetail& relief, const NavLayout& layout);

    BakeSettings _settings;
    Bounds _area;
    float _bottom = 0;  ///< A whole number of cells from height 0, so that a floor there is met exactly.

    // In cells.
    int _tileCells;
    int _radiusCells;
    int _borderCells;
    int _heightCells;
    int _stepCells;

    rcContext _context{false};
};

}  // namespace engine
