/*
 * Checks where the main camera goes, and how wide it sees, as focus events, screens, zones,
 * enemies, shakes and player changes compete for it. The player is deployed before each test body
 * runs, and a rival target is usually placed at one far spot. Tests then let time pass and ask
 * whether the eye is near that spot or near the player plus its own camera offset. Both checks
 * allow one unit of slack, so the camera needs time to arrive.
 */
#include "game/model/camera/camera.h"
#include "game/ids/prefabs.h"
#include "game/ids/screens.h"
#include "game/ids/tags.h"
#include "game/model/camera/focus.h"
#include "game/model/camera/shake.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/zones.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/camera/main_camera.h"
#include "game/systems/field_test.h"
#include "korvane/pools/pools_service.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

class CameraTest : public FieldTest {
protected:
    static constexpr Vec3 kElsewhere{30, 20, 30};

    static Vec3 Eye() { return PositionOf(The<MainCamera>()); }
    static bool IsElsewhere() { return Distance(Eye(), kElsewhere) < 1; }
    bool IsOnPlayer() const { return Distance(Eye(), PositionOf(_player) + _player.Get<CameraSettings>().offset) < 1; }

    // Initialised after the base constructor has loaded the yard and its start point, which the
    // spawning needs.
    const Entity _player = Deploy();
};

TEST_F(CameraTest, ADelayedFocusLosesItsDelayAndHandsBack) {
    Place(R"("_CameraTarget": {}, "_TagRef": {"tags": ["Other/FocusOnExplosion"]})", kElsewhere);
    Get<IKREventsService>().Broadcast(KREvents::Cameras__TutorialCameraFocusWithDelay,
                                      KRTag(KRTags::Other__FocusOnExplosion), 3.0f, 1.0f);
    // The delay is 1 second and the focus 3. The camera is still on the player at 0.9, on the
    // target at 2.9 and back at 3.9, so the 3 seconds include the delay; counted after it, they
    // would last until 4.
    RunSeconds(0.9f);
    EXPECT_TRUE(IsOnPlayer());
    RunSeconds(2);
    EXPECT_TRUE(IsElsewhere());
    RunSeconds(1);
    EXPECT_TRUE(IsOnPlayer());
}

TEST_F(CameraTest, AScreensTargetWinsWhileItShows) {
    Place(R"("_CameraTarget": {}, "_ScreenCameraTarget": {"targetPriority": 5, "targetScreen": "Screens/Game"})",
          kElsewhere);
    RunFrames(3);
    Get<IKRUIService>().OnShowScreen.Raise(KRScreens::Screens__Game);
    RunUntil([] { return IsElsewhere(); }, 2);
    Get<IKRUIService>().OnCloseScreen.Raise(KRScreens::Screens__Game);
    RunUntil([&] { return IsOnPlayer(); }, 2);
}

TEST_F(CameraTest, AZoneTakesItOnlyWhileItsVisitorStandsStill) {
    const Entity zone = Place(R"("_CameraTarget": {}, "_DynamicCameraZone": {"ExtraFOV": 9},
                                 "_InteractionZoneCameraTarget": {"targetPriority": 5, "cameraTargetObject": "."})",
                              kElsewhere);
    // Enters the player as the zone's visitor by hand, without walking it there.
    zone.Add<CanInteract>().InteractingPackedEntities.Add(_player.Pack());
    RunSeconds(3);
    EXPECT_TRUE(IsElsewhere());
    // The usual view of 80 plus the zone's ExtraFOV of 9.
    EXPECT_NEAR(FindMainCamera(GetWorld())->FieldOfView(), 80 + 9, 0.1f);
    Push({0, -1}, 1);
    // Back behind the player, who walks south from the origin, the eye has a negative z; at the
    // zone it was 30.
    EXPECT_LT(Eye().z, 0);
}

TEST_F(CameraTest, NearbyEnemiesWidenTheViewUpToALimit) {
    auto& battle = The<MainCamera>().Get<BattleCameraSettings>();
    battle = {.ViewRadius = 10, .FOVPerEnemy = 2, .AddingFOVLimit = 5};
    // Enemies add up from round to round. The one at 11 is outside the radius of 10; the one 30 up
    // but 9 across counts, so height is ignored; the fourth would make 6, and the limit holds it
    // at 5.
    for (const auto& [place, extra] : {std::pair{Vec3(11, 0, 0), 0}, {{9, 30, 0}, 2}, {{0, 0, 5}, 4}, {{3, 0, 0}, 5}}) {
        Place(R"("_Enemy": {}, "_Spawned": {})", place);
        RunFrames();
        EXPECT_EQ(battle.CurrentExtraFOV, extra);
    }
}

TEST_F(CameraTest, ATargetsOwnShakeReplacesThatOfTheRequest) {
    const Entity cause = Place(R"("_CameraShakeOnRequest": {"data": [{"Type": "ShakePosition", "Duration": 0.5,
                                  "Vibrato": 5, "IsSpecialPower": true, "SpecialPower": [0, 2, 0]}]})");
    RunSeconds(2);
    const Vec3 rest = Eye();
    // The request brings no shake of its own, so whatever moves the eye comes from the data on the
    // target.
    GetWorld().Create(CameraShakeRequest{{cause.Pack()}, {}});
    RunUntil([&] { return std::abs(Eye().y - rest.y) > 0.5f; }, 0.5f);
    // The special power is set along y alone, so x must not stir.
    EXPECT_NEAR(Eye().x, rest.x, 0.01f);
    RunSeconds(2);
    EXPECT_LT(Distance(Eye(), rest), 0.05f);
}

TEST_F(CameraTest, AfterARevivalTheCameraFollowsTheNewPlayerNotTheBodyInThePool) {
    auto& pools = Get<IKRPoolsService>();
    // The new player is spawned before the old one goes to the pool, so for a moment there are two
    // to choose from.
    const Entity revived = RequireEntity(SpawnObject(pools, KRPrefabs::Player__Player), GetWorld());
    ObjectOf(revived).SetPosition({8, 0, 8});
    pools.Despawn(&ObjectOf(_player));
    RunSeconds(2);
    EXPECT_LT(Distance(Eye(), PositionOf(revived) + revived.Get<CameraSettings>().offset), 1);
}

TEST_F(CameraTest, APlayerInItsPoolIsNotFollowed) {
    Withdraw();
    // Moved by hand after the player has gone; a camera still following the pooled body would
    // drift away from here.
    ObjectOf(The<MainCamera>()).SetPosition(kElsewhere);
    RunSeconds(0.5f);
    EXPECT_TRUE(IsElsewhere());
}

}  // namespace
}  // namespace game
