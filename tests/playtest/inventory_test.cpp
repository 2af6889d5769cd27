/*
 * Plays the gear screens by taps in two runs of the game over one save folder: the first equips,
 * upgrades and merges, the second starts afresh and must find the same gear. The gear and cash are
 * handed out through the services once the first lobby is up, so the second run can only know them
 * from the folder. The steps of the first run depend on their order, because cells are tapped by
 * their place in a grid and not by the item in them.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "game/ids/screens.h"
#include "game/ids/stuffs.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/model/player/player.h"
#include "game/root/start.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/ui/ui_service.h"
#include "playtest/robot.h"
#include "support/temporary_folder.h"

namespace playtest {
namespace {

constexpr int kCash = 100000;
constexpr int kBlueprints = 500;
const Vec2 kTowardsGear{-0.5f, 0.8f};  // From the lobby's start, on the joystick.
constexpr float kWalk = 1.2f;          // seconds

/// A window size, and where its pictures go when PLAYTEST_SHOTS names a folder.
struct Screen {
    glm::ivec2 size;
};

// GoogleTest finds this through argument-dependent lookup, so a failing case is reported as, say,
// 540x960 and not as raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.size.x << "x" << screen.size.y; }

/// The gear screens, by taps alone, from a save that holds gear to equip, upgrade and merge, at each window size; and
/// what was done there is still there after a restart.
class InventoryTest : public testing::TestWithParam<Screen> {
protected:
    // Both runs of a test are built from this; the shared folder is what carries the progress over
    // the restart.
    RunSettings Settings() const {
        RunSettings settings;
        settings.engine.saveFolder = _save.Path();
        settings.size = GetParam().size;
        return settings;
    }

    /// Three patrol caps and a vest to find, and enough to pay for an upgrade.
    static void PrepareSave() {
        auto& gear = GameRun::Get<KRStuffService>();
        // Three copies of one item at one rarity, since the test later fills a merge with three
        // cells.
        for (int cap = 0; cap < 3; ++cap) gear.AddStuff(KRStuffs::Helmet__Patrol_Cap, Rarity::Common);
        gear.AddStuff(KRStuffs::Body_Armor__Patrol_Vest, Rarity::Uncommon);
        gear.AddBlueprint(KRTags::Blueprints__Weapons, kBlueprints);
        GameRun::Get<IItemService<int>>().Add(KRTags::Items__Cash, kCash);
    }

    void Shot(GameRun& run, std::string_view name) const {
        // Without the variable nothing is drawn. With it, the name "merge" at 540 by 960 becomes
        // merge_540x960.png in that folder.
        const char* folder = std::getenv("PLAYTEST_SHOTS");
        if (!folder) return;
        const glm::ivec2 size = GetParam().size;
        run.SavePicture(std::filesystem::path(folder) / fmt::format("{}_{}x{}.png", name, size.x, size.y));
    }

    /// Into the station's zone, and stands there until the inventory opens.
    static void WalkToGear(Robot& hands) {
        // The walk is measured in time and never looks at the position, so moving the station or
        // changing the walking speed means tuning the direction and the time above.
        const int frames = hands.Run().FramesIn(kWalk);
        for (int frame = 0; frame < frames; ++frame) {
            hands.Steer(kTowardsGear);
            hands.Run().RunFrame();
        }
        hands.ReleaseStick();
        hands.Until(KRScreens::Screens__Inventory);
    }

    /// A swipe across the figure turns it, and it coasts on after the finger leaves.
    static void SwipeThePreview(Robot& hands) {
        // A player under control is left out, which leaves the figure that the inventory shows.
        const auto preview = hands.Run().GetWorld().Query<With<Player, CharacterVisual>, Without<CanControl>>().First();
        // A fatal assertion in a helper ends only the helper; the test body goes on with its next
        // step.
        ASSERT_TRUE(preview);
        const Rect area = GameRun::Get<IKRUIService>()
                              .GetScreenRootGO(KRScreens::Screens__Inventory)
                              ->Find("Content/Stage/Preview")
                              ->Require<RectTransform>()
                              .ScreenRect();
        const Quat before = ObjectOf(*preview).LocalRotation();
        // The ends are fractions of the area as it is laid out now, so the swipe crosses 60
        // percent of its width at every window size.
        hands.Drag(area.PointAt({0.8f, 0.5f}), area.PointAt({0.2f, 0.5f}), 8);
        // Read right at the release, to tell the turn made by the finger from the coasting that is
        // checked after it.
        const Quat released = ObjectOf(*preview).LocalRotation();
        EXPECT_NE(released, before);
        hands.Wait(0.2f);
        EXPECT_NE(ObjectOf(*preview).LocalRotation(), released);
    }

    // Returns only once the info is up, so that the caller can tap its buttons straight away.
    static void Select(Robot& hands, std::string_view cell) {
        hands.Tap(cell);
        hands.Until(KRScreens::Popups__InventoryItemInfo);
    }

    // Waits until the info has gone, since the next tap may aim at something beneath it.
    static void CloseInfo(Robot& hands) {
        hands.Tap("Popups/InventoryItemInfo/Close");
        hands.Until("the info closed", [] { return !IsShown(KRScreens::Popups__InventoryItemInfo); });
    }

    // Belongs to the fixture and so outlives both runs, which are locals of the test body.
    test::TemporaryFolder _save;
};

TEST_P(InventoryTest, EquipsUpgradesAndMergesByTapsAndFindsItAllAfterARestart) {
    StuffCopy cap;
    {
        // The inner block destroys this run before the second one opens the same folder.
        GameRun run(Settings());
        StartGame();
        Robot hands(run);
        hands.ReachLobby();
        PrepareSave();
        WalkToGear(hands);
        hands.Wait(0.5f);
        Shot(run, "inventory");
        SwipeThePreview(hands);
        auto& gear = GameRun::Get<KRStuffService>();

        Select(hands, "Line 1/Row/Cell 1");  // The grid is by slot: a cap comes first.
        Shot(run, "info_cap");
        hands.Tap("Buttons/Both/Equip");
        hands.Wait(0.3f);
        // If the tap equipped nothing, the empty copy lets the assertion below report it, where
        // reading an empty optional would be undefined.
        cap = gear.GetEquippedStuff(KRStuffsGroups::Helmet).value_or(StuffCopy());
        ASSERT_EQ(cap.stuff, KRStuffs::Helmet__Patrol_Cap);
        CloseInfo(hands);
        hands.Wait(0.4f);
        Shot(run, "equipped");

        // Relies on a new save already wearing a weapon, as nothing above equips one.
        const StuffCopy pistol = *gear.GetEquippedStuff(KRStuffsGroups::Weapons);
        Select(hands, "Stage/Left/Weapons");
        Shot(run, "info_weapon");
        hands.Tap("Single/Upgrade Area/Upgrade");
        hands.Tap("Single/Upgrade Area/Upgrade");
        hands.Wait(0.3f);
        EXPECT_EQ(gear.GetLevel(pistol), 2);
        CloseInfo(hands);

        hands.Tap("Screens/Inventory/Merge");
        hands.Until(KRScreens::Screens__Merge);
        hands.Wait(0.3f);
        // Cells are picked by place, so this needs the caps to keep their places while the merge
        // fills up.
        for (const char* cell : {"Line 1/Row/Cell 1", "Line 1/Row/Cell 2", "Line 1/Row/Cell 3"}) hands.Tap(cell);
        hands.Wait(0.3f);
        Shot(run, "merge");
        hands.Tap("Action/Merge");
        hands.Until(KRScreens::Popups__MergeResult);
        hands.Wait(2);
        Shot(run, "merge_result");
        hands.Tap("Window/Continue");
        hands.Until("the result closed", [] { return !IsShown(KRScreens::Popups__MergeResult); });
        EXPECT_EQ(gear.GetRarity(cap), Rarity::Uncommon);  // The worn cap is kept.
        // Three caps went in and one is left, the worn one, now a rarity higher.
        EXPECT_EQ(Count(gear.GetAvailableStuff(KRStuffsGroups::Helmet)), 1);

        hands.Tap("Screens/Merge/Close");
        hands.Until(KRScreens::Screens__Inventory);
        hands.Tap("Screens/Inventory/Close");
        hands.Until(KRScreens::Screens__Lobby);
        hands.Wait(0.5f);
        Shot(run, "lobby");
    }

    GameRun run(Settings());
    StartGame();
    Robot(run).ReachLobby();
    auto& gear = GameRun::Get<KRStuffService>();
    EXPECT_EQ(gear.GetEquippedStuff(KRStuffsGroups::Helmet), cap);
    EXPECT_EQ(gear.GetRarity(cap), Rarity::Uncommon);
    // The pistol's copy went out of scope with the first run, so the weapon is found by its slot.
    EXPECT_EQ(gear.GetLevel(*gear.GetEquippedStuff(KRStuffsGroups::Weapons)), 2);
    EXPECT_EQ(Count(gear.GetAvailableStuff(KRStuffsGroups::Helmet)), 1);
}

// Two upright windows, 9:16 and 3:4, and a wide one, 16:9.
INSTANTIATE_TEST_SUITE_P(Sizes, InventoryTest,
                         testing::Values(Screen{{540, 960}}, Screen{{768, 1024}}, Screen{{1280, 720}}));

}  // namespace
}  // namespace playtest
