#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/math/vector.h"
#include "game/model/plans/legend.h"

namespace game {

/// A text map, read into tiles, the walls between them and the things on them. Up is north (+Z), and the middle of
/// the map is the origin. A tile is four characters wide and two rows high:
///
///     +---+-=-+
///     |.  / P |
///     +---+---+
class FloorPlan {
public:
    static constexpr float kTileSize = 10;  // metres
    static constexpr float kWallThickness = 1;
    static constexpr float kDoorwayWidth = 7;

    struct Tile {
        Vec3 center;
        std::string floor;                                     ///< Empty outside the level.
        int stepsFromStart = std::numeric_limits<int>::max();  ///< In tiles, through doorways.
    };

    /// One tile long.
    struct Wall {
        Vec3 center;
        Vec3 facing;  ///< Across it, away from the side that the squad reaches first.
        KRTile kind;

        bool IsDoorway() const;
    };

    /// A prop or an object.
    struct Mark {
        const LegendEntry* entry;
        Vec3 position;  ///< On the face of the wall, for one that stands against it.
        Vec3 facing;
    };

    /// Throws, naming the row's place and the column, for a map that is drawn wrong. The legend must outlive the plan.
    FloorPlan(const Json& rows, const Legend& legend);

    /// Row by row, from the north-west.
    const std::vector<Tile>& Tiles() const { return _tiles; }
    const std::vector<Wall>& Walls() const { return _walls; }
    const std::vector<Mark>& Marks() const { return _marks; }
    /// Metres along X and Z.
    Vec2 Size() const { return Vec2(_tileCount) * kTileSize; }

    /// Empty outside the level.
    const std::string& FloorAt(Vec3 point) const;
    /// The wall on one side of a tile, if there is one.
    const Wall* WallOf(Vec3 tileCenter, Vec3 side) const;

private:
    class Drawing;
    using Cell = glm::ivec2;  ///< Column and row of a character.

    void ReadWall(const Drawing& drawing, Cell cell);
    void SpreadFloors(const Drawing& drawing);
    void RequireEnclosed(const Drawing& drawing) const;
    void FaceWallsFromStart(const Drawing& drawing);
    void ReadMark(const Drawing& drawing, Cell cell);
    void PushAgainstWall(Mark& mark) const;

    /// Walks outwards from some tiles. `enter` says whether it goes on from one tile into its neighbour.
    void Flood(std::vector<Tile*> front, FunctionRef<bool(const Tile& from, Tile& to, const Wall* between)> enter);

    Vec3 PositionOf(Cell cell) const;
    Cell CellAt(Vec3 point) const;
    /// Negative off the map.
    int TileIndexAt(Vec3 point) const;
    const Tile* TileAt(Vec3 point) const;
    Tile* TileAt(Vec3 point);

    glm::ivec2 _tileCount;
    std::vector<Tile> _tiles;
    std::vector<Wall> _walls;
    std::vector<Mark> _marks;
};

inline constexpr Vec3 kTileSides[] = {{0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 0, -1}};

}  // namespace game
