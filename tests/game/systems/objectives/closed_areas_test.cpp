/*
 * Checks on a real level that the guards of a closed area stay hidden and locked until it is
 * opened, and that opening one leaves the other alone. The areas are found by tag and their guards
 * through HiddenObjectsInArea. They are opened by standing at the door or, more directly, by an
 * UnlockClosedAreaRequest, and each announcement of an opened area is collected in _opened.
 */
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "game/ids/tags.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/movement/patrol.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/systems/mission_test.h"
#include "support/expected_errors.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

/// The first level has a door into one room with two guards, and from there a weak wall into another.
class ClosedAreaTest : public MissionTest {
protected:
    ClosedAreaTest() {
        EnterLevel();
        Get<IKREventsService>().AddListener<KRTag>(KREvents::Game__ClosedAreaUnlocked, _listening,
                                                   [this](KREvent, KRTag area) { _opened.push_back(area); });
    }

    static Entity Area(const KRTag& tag) {
        for (Entity area : All<ClosedArea>()) {
            if (HasTag(area.Get<TagRef>().tags, tag)) return area;
        }
        Fail("The level has no such area");
    }

    // Skips handles that no longer unpack and occupants that are not enemies. The result is a
    // copy, which stays usable when the area's own list changes.
    static std::vector<Entity> GuardsOf(const KRTag& tag) {
        std::vector<Entity> guards;
        for (const PackedEntity hidden : Area(tag).Get<ClosedArea>().HiddenObjectsInArea) {
            const auto occupant = GetWorld().Unpack(hidden);
            if (occupant && occupant->Has<Enemy>()) guards.push_back(*occupant);
        }
        return guards;
    }

    static bool IsShown(Entity guard) { return guard.Get<RendererRef>().instances.front()->IsEnabled(); }

    // Goes past the door and the wall by making the request itself, then runs the frame in which
    // it is handled.
    void Unlock(const KRTag& area) {
        GetWorld().NewEntity().Add<UnlockClosedAreaRequest>().areasTags = {area};
        RunFrames();
    }

    static constexpr KRTag kFirst = KRTags::ClosedAreas__ClosedArea_1;
    static constexpr KRTag kSecond = KRTags::ClosedAreas__ClosedArea_2;

    std::vector<KRTag> _opened;
    // The Scope of the same name in the base class is private, so this class needs its own. Being
    // declared after _opened, it is destroyed first, while the vector that the listener fills
    // still exists.
    Scope _listening;
};

TEST_F(ClosedAreaTest, KickingTheDoorWakesTheRoomBehindItAndNoOther) {
    const Entity player = The<Player, Character>();
    const Vec3 start = PositionOf(player);
    const Entity door = The<Door>();
    const std::vector<Entity> guards = GuardsOf(kFirst);
    ASSERT_FALSE(guards.empty());
    EXPECT_EQ(door.Get<UnlockClosedArea>().areaTag, kFirst);
    EXPECT_EQ(The<Wall>().Get<UnlockClosedArea>().areaTag, kSecond);

    // Seven short of the door brings the room into view without starting the kick.
    ObjectOf(player).SetPosition(PositionOf(door) - kForward * 7.0f);
    RunSeconds(1.5f);
    EXPECT_FALSE(IsShown(guards[0])) << "coming on screen does not give it away";
    // A partial path means that the closed door cuts the room off from the start. After the kick
    // the same query has to give a complete one.
    EXPECT_EQ(Navigation::StatusOfPath(start, PositionOf(guards[0])), PathStatus::Partial);
    // Kept from before the opening, so that the same sign can be looked up afterwards. Its entity
    // must then still exist but no longer be Spawned.
    const PackedEntity sign = guards[0].Get<AttentionSignLink>().signPackedEntity;

    const SceneObject& progress = player.Get<CircleFillProgressBar>().back->GetObject();
    ObjectOf(player).SetPosition(PositionOf(door) - kForward * 2.0f);
    RunSeconds(0.2f);
    EXPECT_TRUE(progress.IsActive());
    RunUntil([&] { return !_opened.empty(); });
    // Leaves time after the announcement for the area's cover to fade to 0 and the progress bar to
    // go.
    RunSeconds(1);

    EXPECT_FALSE(progress.IsActive());
    EXPECT_THAT(_opened, ElementsAre(kFirst));
    EXPECT_EQ(Area(kFirst).Get<RendererRef>().instances[0]->GetFloat(Material::kAlbedo), 0);
    EXPECT_FALSE(GetWorld().Unpack(sign)->Has<Spawned>());
    EXPECT_EQ(Navigation::StatusOfPath(start, PositionOf(guards[0])), PathStatus::Complete);
    for (Entity guard : guards) EXPECT_TRUE(IsShown(guard) && !guard.Has<Lock>());
    for (Entity guard : GuardsOf(kSecond)) EXPECT_TRUE(!IsShown(guard) && guard.Has<Lock>());
}

TEST_F(ClosedAreaTest, AttachingAgainBringsNoSecondSignAndLocksNobodyInAnOpenArea) {
    const Entity guard = GuardsOf(kFirst).front();
    const auto attach = [&] {
        auto& request = GetWorld().NewEntity().Add<AttachToAreaRequest>();
        request.TargetPackedEntity = guard.Pack();
        request.areaTag = kFirst;
        RunFrames();
    };
    // The signs of the level have to be out before the count is taken, or their late arrival would
    // look like a second sign.
    RunSeconds(1);
    const int spawned = CountOf<Spawned>();
    attach();
    EXPECT_EQ(CountOf<Spawned>(), spawned);

    // Unlocking twice must be announced once, and attaching a guard to the open area afterwards
    // must not hide or lock it again.
    Unlock(kFirst);
    Unlock(kFirst);
    attach();
    EXPECT_TRUE(IsShown(guard) && !guard.Has<Lock>());
    EXPECT_THAT(_opened, ElementsAre(kFirst));
}

TEST_F(ClosedAreaTest, OneLostOccupantOrSignDoesNotKeepTheOthersLocked) {
    const std::vector<Entity> guards = GuardsOf(kFirst);
    auto& hidden = Area(kFirst).Get<ClosedArea>().HiddenObjectsInArea;
    hidden.Clear();
    // The dead handle goes in first, so a loop that gave up on it would leave all the guards
    // locked. The first guard also loses its sign, which must hold up neither it nor those after
    // it.
    hidden.Add({});
    for (Entity guard : guards) hidden.Add(guard.Pack());
    guards[0].Get<AttentionSignLink>().signPackedEntity = {};

    // Has to exist before the unlocking, as the dead handle is reported while the request is
    // handled.
    const test::ExpectedErrors errors;
    Unlock(kFirst);
    EXPECT_THAT(errors.Messages(), testing::Contains(StartsWith("Couldn't unpack")));
    for (Entity guard : guards) EXPECT_TRUE(guard.Has<ChasePlayer>() && !guard.Has<Lock>());
}

}  // namespace
}  // namespace game
