/*
 * Reads a text map in passes that build on each other. Walls and tiles come first, because the
 * floors spread until they meet a wall. With the floors known, the plan can refuse a level that
 * isn't enclosed, then count the steps from the start and turn the walls by them. Marks come last,
 * as they take their facing from the walls and objects need a floor under them. Flood does the
 * walking for both the floors and the steps, while Drawing looks up the symbols and reports faults
 * by row and column.
 */
#include "game/model/plans/floor_plan.h"

#include "engine/core/list.h"
#include "engine/math/rotation.h"
#include "game/ids/walls.h"

namespace game {
namespace {

// With tiles of 10 m, a character is 2.5 m wide and a row is 5 m deep.
constexpr glm::ivec2 kCellsPerTile{4, 2};
constexpr char kBlank = ' ';
constexpr char kCorner = '+';

bool IsWall(const LegendEntry& entry) { return entry.wall.IsSet(); }
bool IsThing(const LegendEntry& entry) { return entry.object || !entry.prop.empty(); }

bool Covers(const FloorPlan::Wall& wall, Vec3 point) {
    const Vec3 offset = point - wall.center;
    // The exact comparison with 0 holds because positions on a map are multiples of 2.5, which a
    // float stores without error. The ends of the wall, half a tile from its middle, are left out.
    return Dot(offset, wall.facing) == 0 && Length(offset) < FloorPlan::kTileSize / 2;
}

}  // namespace

/// The characters of a map, with what they stand for.
class FloorPlan::Drawing {
public:
    Drawing(const Json& rows, const Legend& legend) : _rows(rows.Items()), _legend(legend) {
        for (const Json& row : _rows) _size.x = std::max(_size.x, Count(row.AsString()));
        _size.y = Count(_rows);
        // Neighbouring tiles share their border, hence the one extra character. A map of 9 by 5
        // gives (8, 4), which divides evenly into 2 by 2 tiles. A size of 1 would divide too, with
        // no tile in it, so it is refused separately.
        if (_size.x <= 1 || _size.y <= 1 || (_size - 1) % kCellsPerTile != Cell(0)) {
            rows.Fail("a map is 4n + 1 characters wide and 2n + 1 rows high, not {} by {}", _size.x, _size.y);
        }
        for (const Json& row : _rows) {
            if (const int width = Count(row.AsString()); width != _size.x) {
                row.Fail("this row is {} characters wide, and the widest is {}: all rows of a map are as wide", width,
                         _size.x);
            }
        }
    }

    // The division drops the closing border: 9 / 4 and 5 / 2 are both 2.
    glm::ivec2 TileCount() const { return _size / kCellsPerTile; }

    // Row by row from the top. The order of the tiles, and with it TileIndexAt, depends on this.
    std::vector<Cell> Cells() const {
        std::vector<Cell> cells;
        for (int row = 0; row < _size.y; ++row) {
            for (int column = 0; column < _size.x; ++column) cells.emplace_back(column, row);
        }
        return cells;
    }

    char SymbolAt(Cell cell) const {
        const std::string& row = At(_rows, cell.y).AsString();
        return HasIndex(row, cell.x) ? At(row, cell.x) : kBlank;
    }

    // Blanks and corners give an empty entry and never reach the legend, so callers can read the
    // fields without a check.
    const LegendEntry& EntryAt(Cell cell) const {
        static const LegendEntry kNothing;
        const char symbol = SymbolAt(cell);
        if (symbol == kBlank || symbol == kCorner) return kNothing;
        const LegendEntry* entry = _legend.Find(std::string(1, symbol));
        if (!entry) Fail(cell, "is not in the legend");
        return *entry;
    }

    [[noreturn]] void Fail(Cell cell, std::string_view fault) const {
        At(_rows, cell.y).Fail("'{}' in column {} {}", SymbolAt(cell), cell.x + 1, fault);
    }

private:
    const std::vector<Json>& _rows;
    const Legend& _legend;
    glm::ivec2 _size{0};
};

bool FloorPlan::Wall::IsDoorway() const { return kind == KRWalls::Wall_With_Door; }

FloorPlan::FloorPlan(const Json& rows, const Legend& legend) {
    const Drawing drawing(rows, legend);
    _tileCount = drawing.TileCount();
    for (const Cell& cell : drawing.Cells()) {
        // The middle character of a tile, (2, 1) within it. Tiles are thus added row by row, as
        // TileIndexAt expects.
        if (cell % kCellsPerTile == kCellsPerTile / 2) _tiles.push_back({PositionOf(cell)});
        ReadWall(drawing, cell);
    }
    SpreadFloors(drawing);
    RequireEnclosed(drawing);
    FaceWallsFromStart(drawing);
    for (const Cell& cell : drawing.Cells()) ReadMark(drawing, cell);
}

/// The character in the middle of a tile's side decides what is there. The others along the line are for the eye.
void FloorPlan::ReadWall(const Drawing& drawing, Cell cell) {
    const Cell inTile = cell % kCellsPerTile;
    if (drawing.SymbolAt(cell) == kCorner && inTile != Cell(0)) drawing.Fail(cell, "is not on the corner of a tile");
    const LegendEntry& entry = drawing.EntryAt(cell);
    if (!IsWall(entry)) return;

    const Cell middle = kCellsPerTile / 2;
    // The middle of the tile's north side. The facing is provisional here and in the next line,
    // until FaceWallsFromStart has counted the steps.
    if (inTile == Cell(middle.x, 0)) return _walls.push_back({PositionOf(cell), kForward, entry.wall});
    if (inTile == Cell(0, middle.y)) return _walls.push_back({PositionOf(cell), kRight, entry.wall});
    // Between the middles, just the plain wall may be drawn, and only along a horizontal line or
    // at a corner. A doorway one character off is refused instead of being lost.
    if (inTile.y != 0 || entry.wall != KRWalls::Wall) drawing.Fail(cell, "is not in the middle of a tile's side");
    // The characters at 1 and 3 look to the middle at 2, one to the right or one to the left.
    if (inTile.x != 0 && !IsWall(drawing.EntryAt(cell + Cell(middle.x - inTile.x, 0)))) {
        drawing.Fail(cell, "begins a wall that has no middle");
    }
}

void FloorPlan::SpreadFloors(const Drawing& drawing) {
    std::vector<Tile*> marked;
    for (const Cell& cell : drawing.Cells()) {
        const std::string& floor = drawing.EntryAt(cell).floor;
        if (floor.empty()) continue;
        Tile* tile = TileAt(PositionOf(cell));
        // The last column and the last row only close the map, and belong to no tile.
        if (!tile) drawing.Fail(cell, "is on no tile");
        tile->floor = floor;
        marked.push_back(tile);
    }
    Flood(marked, [](const Tile& from, Tile& to, const Wall* between) {
        // A doorway stops a floor as well as a solid wall does, so the room behind it needs a
        // symbol of its own.
        if (between || !to.floor.empty()) return false;
        to.floor = from.floor;
        return true;
    });
}

void FloorPlan::RequireEnclosed(const Drawing& drawing) const {
    for (const Tile& tile : _tiles) {
        for (const Vec3& side : kTileSides) {
            if (tile.floor.empty() || !FloorAt(tile.center + side * kTileSize).empty()) continue;
            const Wall* wall = WallOf(tile.center, side);
            // A doorway is not enough here, as one could walk through it off the level. Beyond the
            // map's edge there is no floor either, so the outermost tiles obey the same rule.
            if (wall && !wall->IsDoorway()) continue;
            // Half a tile out from the centre is the middle character of that side, where the wall
            // is missing.
            drawing.Fail(CellAt(tile.center + side * kTileSize * 0.5f), "opens onto a place without a floor");
        }
    }
}

void FloorPlan::FaceWallsFromStart(const Drawing& drawing) {
    std::vector<Tile*> starts;
    for (const Cell& cell : drawing.Cells()) {
        Tile* tile = TileAt(PositionOf(cell));
        if (tile && drawing.EntryAt(cell).start) starts.emplace_back(tile)->stepsFromStart = 0;
    }
    Flood(starts, [](const Tile& from, Tile& to, const Wall* between) {
        // The front holds only tiles with a count, so adding 1 never overflows the maximum that
        // marks the others. A tile that already has as low a count is not entered again, which
        // ends the walk.
        if ((between && !between->IsDoorway()) || to.stepsFromStart <= from.stepsFromStart + 1) return false;
        to.stepsFromStart = from.stepsFromStart + 1;
        return true;
    });
    for (Wall& wall : _walls) {
        const Tile* ahead = TileAt(wall.center + wall.facing);
        const Tile* behind = TileAt(wall.center - wall.facing);
        // With 3 steps ahead and 5 behind, the wall turns round to face the 5. Walls with equal
        // counts, or with the map's edge on one side, keep the facing they were read with.
        if (ahead && behind && ahead->stepsFromStart < behind->stepsFromStart) wall.facing = -wall.facing;
    }
}

void FloorPlan::ReadMark(const Drawing& drawing, Cell cell) {
    const LegendEntry& entry = drawing.EntryAt(cell);
    if (!IsThing(entry)) return;

    Mark mark{&entry, PositionOf(cell), kForward};
    const Wall* wall = FindFirst(_walls, [&](const Wall& candidate) { return Covers(candidate, mark.position); });
    // Only a symbol that is itself a wall may carry something there, such as a doorway with its
    // door.
    if (wall && !IsWall(entry)) drawing.Fail(cell, "stands in a wall");
    if (wall) mark.facing = wall->facing;
    if (!wall && entry.object && FloorAt(mark.position).empty()) drawing.Fail(cell, "stands where there is no floor");
    if (entry.againstWall) PushAgainstWall(mark);
    // After the push, which sets the facing anew: the legend's turn counts from the wall's facing.
    mark.facing = FromEuler(0, entry.turn, 0) * mark.facing;
    _marks.push_back(mark);
}

/// Of walls that are equally near, the north one wins: the camera sees its face.
void FloorPlan::PushAgainstWall(Mark& mark) const {
    const Tile* tile = TileAt(mark.position);
    if (!tile) return;
    const Vec3 drawn = mark.position;
    float nearest = kTileSize;
    for (const Vec3& side : kTileSides) {
        const Wall* wall = WallOf(tile->center, side);
        if (!wall || wall->IsDoorway()) continue;
        // From the drawn place to the face of the wall. For a mark 2.5 m west of the tile's
        // centre, the west wall gives 5 - 2.5 - 0.5 = 2 m and the north one 4.5 m, so it moves 2 m
        // west and faces east.
        const float gap = Dot(wall->center - drawn, side) - kWallThickness / 2;
        if (gap >= nearest) continue;
        nearest = gap;
        mark.position = drawn + side * gap;
        mark.facing = -side;
    }
}

// `enter` has to change each tile that it accepts so that it refuses it the next time, or the walk
// would not end. The front grows during the loop, and its pointers stay good because no tile is
// added meanwhile.
void FloorPlan::Flood(std::vector<Tile*> front, FunctionRef<bool(const Tile&, Tile&, const Wall*)> enter) {
    for (std::size_t next = 0; next < front.size(); ++next) {
        const Tile& from = *front[next];
        for (const Vec3& side : kTileSides) {
            Tile* to = TileAt(from.center + side * kTileSize);
            if (to && enter(from, *to, WallOf(from.center, side))) front.push_back(to);
        }
    }
}

const std::string& FloorPlan::FloorAt(Vec3 point) const {
    static const std::string kOutside;
    const Tile* tile = TileAt(point);
    return tile ? tile->floor : kOutside;
}

// Two neighbouring tiles find the same wall, each from its own side. The point need not be the
// centre of a tile: half a tile from it along `side` is where the wall's middle is sought.
const FloorPlan::Wall* FloorPlan::WallOf(Vec3 tileCenter, Vec3 side) const {
    const Vec3 center = tileCenter + side * (kTileSize / 2);
    return FindFirst(_walls, [&](const Wall& wall) { return IsZero(wall.center - center); });
}

// Rows count downwards while Z grows to the north, hence the minus. On a map of 20 by 20 m, cell
// (2, 1) gives (-5, -5) from the middle, and so the position (-5, 0, 5).
Vec3 FloorPlan::PositionOf(Cell cell) const {
    const Vec2 fromMiddle = Vec2(cell) / Vec2(kCellsPerTile) * kTileSize - Size() / 2.0f;
    return {fromMiddle.x, 0, -fromMiddle.y};
}

FloorPlan::Cell FloorPlan::CellAt(Vec3 point) const {
    // Rounded down, not towards zero, so that a point just west or north of the map gets -1 and
    // not 0.
    return glm::floor((Vec2(point.x, -point.z) + Size() / 2.0f) * Vec2(kCellsPerTile) / kTileSize);
}

int FloorPlan::TileIndexAt(Vec3 point) const {
    const Cell cell = CellAt(point);
    const glm::ivec2 tile = cell / kCellsPerTile;
    // The cell is tested for negatives and not the tile, because -1 / 4 is 0 in whole numbers.
    const bool isOnMap = cell.x >= 0 && cell.y >= 0 && tile.x < _tileCount.x && tile.y < _tileCount.y;
    return isOnMap ? tile.y * _tileCount.x + tile.x : -1;
}

const FloorPlan::Tile* FloorPlan::TileAt(Vec3 point) const {
    const int index = TileIndexAt(point);
    return index < 0 ? nullptr : &At(_tiles, index);
}

FloorPlan::Tile* FloorPlan::TileAt(Vec3 point) {
    const int index = TileIndexAt(point);
    return index < 0 ? nullptr : &At(_tiles, index);
}

}  // namespace game
