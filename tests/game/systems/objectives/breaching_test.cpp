/*
 * Opens doors, weak walls and key doors by letting visitors stand near them for a set time.
 * Whether the way is open is read from the Blocker child, and where the debris went from the first
 * broken piece. The side tests run once from the front and once from behind, multiplying z by the
 * parameter so that the same limits serve for both.
 */
#include "game/model/objectives/breaching.h"
#include "engine/physics/rigidbody.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/objectives/level_items.h"
#include "game/systems/objectives/zone_test.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using testing::SizeIs;

class BreachingTest : public ZoneTest {
protected:
    static constexpr Vec3 kBehind{0, 0, -2};

    static bool IsBarred(Entity barrier) { return ObjectOf(barrier).Find("Blocker")->IsActive(); }
    static const SceneObject& FirstPiece(Entity barrier) {
        return barrier.Get<DestructibleGraphic>().destroyedPhysicsParts.front()->GetObject();
    }
};

/// The parameter is the side that the visitor comes from: 1 is the front.
class BreachingSideTest : public BreachingTest, public testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(EitherSide, BreachingSideTest, testing::Values(1, -1));

TEST_P(BreachingSideTest, ADoorFliesAwayFromTheKickAndBreaksOnWhatItHits) {
    const Entity door = PlaceZone("door");
    // A thin slab under the scene gives the flying door something to hit and break on.
    PlaceObject(R"({"extends": "templates/world/solid", "components": {"BoxCollider": {"size": [50, 0.1, 50]}}})");
    const Entity visitor = PlaceVisitor();

    Stay(visitor, kForward * 2.0f * GetParam(), 0.55f);
    EXPECT_TRUE(IsBarred(door));
    // The visitor is turned towards the door: coming from z = 2 it looks along -1, from z = -2
    // along 1.
    EXPECT_NEAR(ObjectOf(visitor).Forward().z, -GetParam(), 0.01f);

    RunSeconds(3);
    EXPECT_FALSE(IsBarred(door));
    EXPECT_FALSE(door.Get<DestructibleGraphic>().wholeGraphic);
    // Debris flies away from the visitor. From the front the piece must end up below z = -3, from
    // behind above z = 3.
    EXPECT_LT(FirstPiece(door).Position().z * GetParam(), -3);
    EXPECT_TRUE(FirstPiece(door).IsActiveInHierarchy());
    RunSeconds(11);
    EXPECT_FALSE(FirstPiece(door).IsActive());
}

TEST_P(BreachingSideTest, AChargeBlowsTheWallInEvenWhenItsPlanterHasLeft) {
    const Entity wall = PlaceZone("wall");
    const Entity visitor = PlaceVisitor();

    Stay(visitor, kForward * 2.0f * GetParam(), 1.2f);
    // Finds the charge as the one entity that is waiting to destroy itself and has no AutoDestroy.
    // It must sit on the planter's side of the wall.
    const auto charge = GetWorld().Query<With<DestroySelfRequest>, Without<AutoDestroy>>().First();
    EXPECT_GT(PositionOf(charge.value()).z * GetParam(), 0);
    Stay(visitor, kOutside, 1);
    // The planter has been gone for a second and the charge has not gone off yet, so the opening
    // that follows owes nothing to its presence.
    EXPECT_TRUE(IsBarred(wall));

    RunSeconds(2);
    EXPECT_FALSE(IsBarred(wall));
    EXPECT_LT(FirstPiece(wall).Position().z * GetParam(), -3);
}

TEST_F(BreachingTest, ADoorThatWasLeftInMidKickCanBeKickedAgain) {
    const Entity door = PlaceZone("door");
    const Entity visitor = PlaceVisitor();
    Stay(visitor, kBehind, 0.5f);
    Stay(visitor, kOutside, 2);
    EXPECT_TRUE(IsBarred(door));
    // A first visit of 0.55 seconds leaves a door barred, as the side test shows. Opening within
    // 0.5 here means that the second visit does not start from nothing.
    Stay(visitor, kBehind, 0.5f);
    EXPECT_FALSE(IsBarred(door));
}

TEST_F(BreachingTest, TwoAtOneDoorOpenItAndTheDeadDoNot) {
    const Entity door = PlaceZone("door");
    const Entity body = PlaceVisitor();
    body.Add<Die>();
    Stay(body, kBehind, 2);
    EXPECT_TRUE(IsBarred(door));

    // Zero seconds only puts the first visitor in place, so that both stand there during the two
    // seconds of the second.
    Stay(PlaceVisitor(), kBehind, 0);
    Stay(PlaceVisitor(), kBehind, 2);
    EXPECT_FALSE(IsBarred(door));
}

TEST_F(BreachingTest, AWallOpensOnceEvenWithoutItsExplosionAndSounds) {
    const Entity wall = PlaceZone("wall", R"("_ActionDelay": null, "_AudioOnAction": {"audioTags": []})");
    wall.Get<Wall>().damagableExplosion = {};

    const test::ExpectedErrors errors;
    Stay(PlaceVisitor(), kBehind, 1.2f);
    // Opening without the explosion reports errors. Their number must not grow in the next second,
    // which it would if the wall tried again in later frames.
    const std::size_t reported = errors.Messages().size();
    RunSeconds(1);
    EXPECT_FALSE(IsBarred(wall));
    EXPECT_GT(reported, 0u);
    EXPECT_THAT(errors.Messages(), SizeIs(reported));
}

TEST_F(BreachingTest, AKeyDoorOpensOnlyForItsOwnKey) {
    const Entity door = PlaceZone("key_door");
    auto& found = GetWorld().NewEntity().Add<CollectedItemsData>().Items;
    found.Add(KRTags::Items__PrisonKey);
    Stay(PlaceVisitor(), kBehind, 1);
    EXPECT_TRUE(IsBarred(door));

    found.Add(KRTags::Items__KeyCard);
    // The visitor is still standing at the door, so the right key works without a new approach.
    // The key also stays among the found items.
    RunSeconds(2);
    EXPECT_FALSE(IsBarred(door));
    EXPECT_FALSE(door.Get<RequiredUnlockItemsData>().ItemsViewHolder->IsActive());
    EXPECT_TRUE(found.Contains(KRTags::Items__KeyCard));
}

}  // namespace
}  // namespace game
