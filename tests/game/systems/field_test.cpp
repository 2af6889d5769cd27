/*
 * Builds the yard and moves the player about in it for the tests derived from this class. The
 * constructor lays out the ground and the start point, which must be there before Deploy spawns
 * anyone.
 */
#include "game/systems/field_test.h"

namespace game {

FieldTest::FieldTest() {
    LoadYard();
    PlaceObject(R"({"extends": "templates/world/start"})");
}

Entity FieldTest::Deploy(const std::vector<KRComrade>& deck) {
    FillDeck(deck);
    // The player is called for before the units of its squad.
    Get<IKREventsService>().Broadcast(KREvents::Game__SpawnPlayer);
    Send(KREvents::Game__SpawnAllPlayerUnits);
    RunFrames();
    return ThePlayer();
}

void FieldTest::Withdraw() {
    Send(KREvents::Game__DespawnEntities);
    RunFrames(2);
}

void FieldTest::Push(Vec2 stick, float seconds) {
    Get<IInputService>().SetInput(stick);
    RunSeconds(seconds);
}

void FieldTest::BuildWall(Vec3 center, Vec3 size) {
    const std::string extent = fmt::format(R"("size": [{}, {}, {}])", size.x, size.y, size.z);
    // The doubled braces come out of the formatting as single ones. Collider and navigation
    // obstacle share one extent, so that what blocks a body also blocks a path.
    PlaceObject(fmt::format(
        R"({{"layer": "Static Environment", "position": [{}, {}, {}], "components": {{
            "BoxCollider": {{{}}}, "NavMeshObstacle": {{"shape": "Box", {}}}}}}})",
        center.x, center.y, center.z, extent, extent));
}

}  // namespace game
