/*
 * Checks what outlives a death and what outlives the clearing of a level. The first test takes the
 * player through death, despawn and revival inside a pause, as the flow of a mission would. The
 * second clears the level twice and counts what reached the temporary store.
 */
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/death.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/pickups.h"
#include "game/model/player/player.h"
#include "game/services/meta/stuff_service.h"
#include "game/systems/mission_test.h"
#include "korvane/core/extensions.h"

namespace game {
namespace {

using MissionEndTest = MissionTest;

TEST_F(MissionEndTest, ADeathIsAnnouncedOnceAndARevivedPlayerStandsShieldedWhereTheBodyLay) {
    const int& deaths = Times(KREvents::Game__PlayerDied);
    EnterLevel();
    const Entity fallen = The<Player, Character, Spawned>();
    // Moved 6 units from the start, so that a revival at the body can be told from one at the
    // start point.
    const Vec3 place = PositionOf(fallen) + Vec3(0, 0, -6);
    ObjectOf(fallen).SetPosition(place);
    Kill(fallen);
    RunSeconds(1);
    Send(KREvents::Game__PauseGameLoop);
    EXPECT_EQ(deaths, 1);

    Send(KREvents::Game__DespawnPlayer);
    RunFrames(2);
    // The extra parentheses keep the commas between the template arguments from splitting the
    // macro's own arguments.
    ASSERT_EQ((CountOf<Player, Character, Spawned>()), 0);
    // The order matters: the revival event needs a player who has already been spawned.
    for (const KREvent& event : {KREvents::Game__SpawnPlayer, KREvents::Game__PlayerRevived}) {
        Get<IKREventsService>().Broadcast(event);
    }
    Send(KREvents::Game__ResumeGameLoop);

    const Entity revived = The<Player, Character, Spawned>();
    EXPECT_LT(DistanceXZ(PositionOf(revived), place), 1);
    EXPECT_FALSE(revived.Has<Lock>());
    // A blow that would otherwise kill is struck at once, and the player has no mark of death a
    // second later.
    Kill(revived);
    RunSeconds(1);
    EXPECT_FALSE(revived.Has<Die>());
}

TEST_F(MissionEndTest, OnlyLootLeftLyingIsKeptForLaterAndPermanentThingsStay) {
    const StuffPiece piece{KRStuffs::Weapons__Pistol, Rarity::Rare};
    const KRTag blueprint = KRTags::Blueprints__Helmet;
    const auto drop = [&](bool isFlyingToPlayer) {
        const Entity gear = Place(R"("_Spawned": {}, "_NeedInit": {})");
        const Entity plan = Place(R"("_Spawned": {}, "_NeedInit": {})");
        RunFrames();
        gear.Add<StuffRef>().Stuff = piece.stuff;
        gear.Add<RarityRef>().Rarity = piece.rarity;
        plan.Add<TemporaryItem>().ItemTag = blueprint;
        plan.Add<BlueprintGraphicData>();
        // Gear left lying stops here; the other pair is marked as already picked up.
        if (!isFlyingToPlayer) return;
        gear.Add<Pickupped>();
        plan.Add<Pickupped>();
    };
    drop(false);
    drop(true);
    const Entity permanent = Place(R"("_Spawned": {}, "_Permanent": {})");

    Send(KREvents::Game__DespawnEntities);
    RunFrames(2);
    // A second clearing must not store the same pieces again: two pairs were dropped, yet each
    // count below stays at 1.
    Send(KREvents::Game__DespawnEntities);
    EXPECT_EQ(Get<KRStuffService>().GetTempStuff(piece), 1);
    EXPECT_EQ(Get<KRStuffService>().GetTempBlueprint(blueprint), 1);
    EXPECT_EQ(The<Spawned>(), permanent);
}

}  // namespace
}  // namespace game
