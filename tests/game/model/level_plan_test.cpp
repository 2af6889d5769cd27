/*
 * Checks how a level drawn as rows of characters becomes a scene. Load writes the drawing into a
 * content file and loads it, so faults surface as exceptions that name a line and a column. The
 * other tests compare the built level with its drawing, through the positions of objects, paths
 * and raycasts. A tile is 10 units wide and deep, and the level is centred on the origin.
 */
#include <gmock/gmock.h>

#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/lifecycle.h"
#include "support/near.h"

namespace game {
namespace {

using Rows = std::vector<std::string>;

class LevelPlanTest : public GameTest {
protected:
    /// The first row is on line 2. "1" is a plain object, "2" one in a doorway and "3" one against a wall.
    static SceneObject& Load(const Rows& rows) {
        Provide("drawn", fmt::format(R"({{"extends": "levels/scene", "components": {{"LevelPlan": {{"map": [
            "{}"], "theme": "levels/themes/office", "legend": {{
            "1": {{"object": {{"name": "Thing"}}}},
            "2": {{"wall": "Wall With Door", "object": {{"name": "Door", "position": [0, 0, 1]}}}},
            "3": {{"object": {{"name": "Poster"}}, "againstWall": true}},
            "4": {{"prop": "throne"}}}}}}}}}})",
                                     fmt::join(rows, "\",\n\"")));
        return *Scenes::Get().RootOf(Scenes::Get().LoadNow("drawn"));
    }
};

TEST_F(LevelPlanTest, AMapThatIsDrawnWrongIsRefusedWithItsPlace) {
    // Columns count from 1, so the middle of the first tile's side is column 3 and its corners are
    // columns 1 and 5. Most cases break one rule in an otherwise closed room of a single tile.
    const std::pair<Rows, std::string> cases[] = {
        {{"+---+", "|.  |"}, "4n + 1 characters wide and 2n + 1 rows high, not 5 by 2"},
        {{"+---+", "|.`P|", "+---+"}, "drawn.json:3: '`' in column 3 is not in the legend"},
        {{"+---+", "|. ||", "+---+"}, "drawn.json:3: '|' in column 4 is not in the middle of a tile's side"},
        {{"+=--+", "|.  |", "+---+"}, "drawn.json:2: '=' in column 2 is not in the middle"},
        {{"+--++", "|.  |", "+---+"}, "drawn.json:2: '+' in column 4 is not on the corner"},
        {{"+---+", "|.  |", "+- -+"}, "drawn.json:4: '-' in column 2 begins a wall that has no middle"},
        {{"+---+", "|.   ", "+---+"}, "drawn.json:3: ' ' in column 5 opens onto a place without a floor"},
        {{"+---+---+", "|.  /   |", "+---+---+"}, "drawn.json:3: '/' in column 5 opens onto a place without a floor"},
        {{"+---+---+", "|.  | 1 |", "+---+---+"}, "drawn.json:3: '1' in column 7 stands where there is no floor"},
        {{"+1--+", "|.  |", "+---+"}, "drawn.json:2: '1' in column 2 stands in a wall"},
        {{"+---+", "|.4 |", "+---+"},
         "drawn.json:8: the theme has no prop 'throne': a prop of the legend is one of "
         "the theme's kinds, cover, table, shelf"},
    };
    for (const auto& [rows, fault] : cases) {
        // Lambdas could not capture structured bindings before C++20, but they can capture a plain
        // reference.
        const auto& drawing = rows;
        EXPECT_THAT(test::ThrownBy([&] { Load(drawing); }), testing::HasSubstr(fault));
    }
}

TEST_F(LevelPlanTest, ObjectsStandWhereTheyAreDrawnAndDoorsFaceAwayFromTheStart) {
    const SceneObject& level = Load({
        "+---+---+",
        "|.  2. P|",
        "+   +---+",
        "|3 1|    ",
        "+---+    ",
    });
    // Four characters span a tile, so one is 2.5 units. The "1" is one character right of its
    // tile's middle at -5, which gives -2.5.
    EXPECT_THAT(level.Find("Thing")->Position(), IsNear(Vec3(-2.5f, 0, -5)));
    // The doorway is at x = 0. The door's own offset of 1 forward is turned with it, and as it
    // faces left, away from the P, it ends up at -1.
    EXPECT_THAT(level.Find("Door")->Position(), IsNear(Vec3(-1, 0, 5)));
    EXPECT_THAT(level.Find("Door")->Forward(), IsNear(-kRight));
    // Its character alone would put the poster at -7.5. Being against the wall moves it to half a
    // unit from the wall line at -10, facing into the room.
    EXPECT_THAT(level.Find("Poster")->Position(), IsNear(Vec3(-9.5f, 0, -5)));
    EXPECT_THAT(level.Find("Poster")->Forward(), IsNear(kRight));
}

TEST_F(LevelPlanTest, OnlyDoorwaysLetWalkersAndShotsThrough) {
    Load({
        "+---+---+---+",
        "|,  /,  =,  |",
        "+---+---+---+",
    });
    RunFrames();
    const Vec3 middle = kZero;
    // Three tiles in a row put the "/" at x = -5 and the "=" at x = 5, so the two targets are the
    // middles of the outer tiles.
    EXPECT_EQ(Navigation::StatusOfPath(middle, {-10, 0, 0}), PathStatus::Complete);
    EXPECT_EQ(Navigation::StatusOfPath(middle, {10, 0, 0}), PathStatus::Partial);

    const LayerMask walls = LayerMask::Named({"Static Environment"});
    // The ray passes the doorway and stops at the outer wall: its line is at -15 and its face half
    // a unit nearer.
    EXPECT_NEAR(Physics::Raycast(middle + kUp * 3.0f, -kRight, 50, walls).value().distance, 14.5f, 0.01f);
    // To the right, the ray already stops at the "=", half a unit before x = 5, and what it hits
    // must belong to a spawned entity.
    const RaycastHit window = Physics::Raycast(middle + kUp * 3.0f, kRight, 50, walls).value();
    EXPECT_NEAR(window.distance, 4.5f, 0.01f);
    EXPECT_TRUE(KREntityMappingService::GetEntity(window.collider->GetObject(), GetWorld()).value().Has<Spawned>());
    EXPECT_NEAR(Physics::Raycast(kUp, kDown, 5, LayerMask::Named({"Ground"})).value().point.y, 0, 0.01f);
}

}  // namespace
}  // namespace game
