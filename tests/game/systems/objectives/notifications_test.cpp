/*
 * Moves one target in and out of the camera's view and checks when it gets marked and when an
 * arrow is spawned for it. Each test places the target through the same helper, changes its
 * position or components, lets the systems run, and then reads the world. The mark is a component
 * on the target that leads to a marker entity, while the arrows are entities of their own.
 */
#include "game/model/guidance/notifications.h"
#include "engine/ui/rect_transform.h"
#include "game/model/levels/level.h"
#include "game/systems/mission_test.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The camera looks north at the origin.
class NotificationTest : public MissionTest {
protected:
    static constexpr Vec3 kFarEast{45, 0, 0};

    NotificationTest() {
        LoadYard();
        PlaceObject(R"({"extends": "templates/world/camera"})");
    }

    Entity PlaceTarget(Vec3 position, int forceAfterSeconds = 0) {
        // Doubled braces come out of the formatting as single ones, so just the two bare pairs are
        // filled. An argument of 2 gives true and 2, the default 0 gives false and 0, which leaves
        // the timer off.
        const auto json =
            R"("_Spawned": {{}}, "_NeedInit": {{}}, "_VisibilityBounds": {{"size": 2}}, "_TargetNotification": {{
          "NotificationPrefab": "Other/Target Notificator", "HasForceActivateTimer": {}, "ForceActivateTimer": {}}})";
        return Place(fmt::format(fmt::runtime(json), forceAfterSeconds > 0, forceAfterSeconds), position);
    }

    static int Arrows() { return CountOf<NotificationArrow, Spawned>(); }
};

TEST_F(NotificationTest, ATargetIsMarkedWhenSeenAndNeverAgainOnceDealtWith) {
    const Entity target = PlaceTarget(kFarEast);
    RunSeconds(1);
    EXPECT_FALSE(target.Has<TargetNotificationActivated>());

    // Locked, the target stays unmarked even in full view; taking the lock away is enough to mark
    // it.
    target.Add<Lock>();
    ObjectOf(target).SetPosition(kZero);
    RunSeconds(1);
    EXPECT_FALSE(target.Has<TargetNotificationActivated>());

    target.Delete<Lock>();
    RunFrames();
    // The marker is fetched now because the component that leads to it is expected to be gone by
    // the last check.
    const Entity marker = *GetWorld().Unpack(target.Get<TargetNotificationActivated>().NotificatorPackedEntity);
    EXPECT_EQ(Arrows(), 0);

    ObjectOf(target).SetPosition(kFarEast);
    RunSeconds(1);
    EXPECT_EQ(Arrows(), 1);
    GetWorld().NewEntity().Add<DeactivateTargetNotificationRequest>().TargetPackedEntity = target.Pack();
    RunSeconds(1);
    EXPECT_EQ(Arrows(), 0);

    ObjectOf(target).SetPosition(kZero);
    RunSeconds(1);
    EXPECT_FALSE(marker.Has<Spawned>() || target.Has<TargetNotificationActivated>());
}

TEST_F(NotificationTest, AnOverdueTargetGetsAnArrowOnTheBorderWhileItIsOutOfSight) {
    const Entity target = PlaceTarget(kFarEast, 2);
    target.Add<Lock>();
    // The lock does not hold back the forced timer: there is no arrow at 1.8 of its 2 seconds, and
    // one by 2.8.
    RunSeconds(1.8f);
    EXPECT_EQ(Arrows(), 0);
    RunSeconds(1);

    const Entity arrow = The<NotificationArrow, Spawned>();
    const Rect border = RectTransform::Of(ObjectOf(The<NotificationBorder>())).ScreenRect();
    EXPECT_NEAR(PositionOf(arrow).x, border.Max().x, 0.1f);
    // The arrow as a whole turns its up side towards the target in the east, while the container
    // inside it stays upright.
    EXPECT_NEAR(ObjectOf(arrow).Up().x, 1, 0.01f);
    EXPECT_NEAR(arrow.Get<NotificationArrow>().NonRotatingContainer->Up().y, 1, 0.01f);

    ObjectOf(target).SetPosition(kZero);
    RunSeconds(0.5f);
    EXPECT_EQ(Arrows(), 0);
    ObjectOf(target).SetPosition(-kFarEast);
    RunSeconds(0.5f);
    EXPECT_NEAR(PositionOf(The<NotificationArrow, Spawned>()).x, border.Min().x, 0.1f);
    EXPECT_EQ(ObjectOf(The<NotificationArrow, Spawned>()).LocalScale(), kOne);
}

TEST_F(NotificationTest, WithoutABorderTheArrowsAreLeftWhereTheyAre) {
    const Entity target = PlaceTarget(kFarEast, 1);
    target.Add<Lock>();
    RunSeconds(1.5f);
    const Entity arrow = The<NotificationArrow, Spawned>();
    const Vec3 place = PositionOf(arrow);

    // The target changes sides once the border component is gone, so an arrow that was still being
    // placed would jump from right to left.
    The<NotificationBorder>().Delete<NotificationBorder>();
    ObjectOf(target).SetPosition(-kFarEast);
    const test::ExpectedErrors errors;
    RunFrames(3);
    EXPECT_EQ(PositionOf(arrow), place);
    EXPECT_THAT(errors.Messages(), Not(Contains(HasSubstr("ProcessNotificationArrow"))));
}

}  // namespace
}  // namespace game
