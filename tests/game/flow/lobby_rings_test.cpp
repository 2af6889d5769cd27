#include "engine/render/sprite_renderer.h"
#include "game/flow/flow_test.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "korvane/ecs/object_refs.h"

namespace game {
namespace {

using LobbyRingsTest = FlowTest;

/// Half the width of the ring that the player sees round a zone, in metres.
float DrawnRadius(Entity zone) {
    const SceneObject& ring = *zone.Get<ZoneBounceScale>().ViewHolder;
    return ring.Require<SpriteRenderer>().Size().x * ring.WorldScale().x / 2;
}

// Each ring of the lobby is tried where a player stops short of its centre: just inside the drawn edge, on the side
// of the room's middle. The exit comes last, for it leaves the lobby.
TEST_F(LobbyRingsTest, StandingJustInsideEachDrawnRingUsesIt) {
    RunFrames(30);
    const Entity player = GetWorld().Query<With<Player, CharacterControllerRef>>().First().value();
    const Vec3 middle = PositionOf(player);
    std::vector<Entity> rings;
    for (Entity zone : GetWorld().Query<With<InteractionZone, Trackable, ZoneBounceScale>>()) {
        if (!zone.Has<LobbyExitZone>()) rings.push_back(zone);
    }
    for (Entity zone : GetWorld().Query<With<LobbyExitZone>>()) rings.push_back(zone);
    ASSERT_GE(rings.size(), 3u);

    for (Entity zone : rings) {
        const Vec3 centre = PositionOf(zone);
        Vec3 inwards = middle - centre;
        inwards.y = 0;
        ObjectOf(player).SetPosition(centre + Normalized(inwards) * (DrawnRadius(zone) - 0.4f));
        RunFrames(90);
        EXPECT_TRUE(zone.Get<InteractionZone>().IsCompleteInteracted) << ObjectOf(zone).Name();
        ObjectOf(player).SetPosition(middle);
        RunFrames(10);
    }
}

}  // namespace
}  // namespace game
