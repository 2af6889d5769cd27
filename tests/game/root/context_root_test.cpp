#include "game/root/context_root.h"

#include "engine/assets/content_files.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

using ContextRootTest = GameTest;
using test::ThrownBy;

TEST_F(ContextRootTest, ABroadcastPassesThroughTheWorldWithinOneFrame) {
    Get<IKREventsService>().Broadcast(KREvents::Game__HideLevelsMap);
    const EntitySet callbacks = GetWorld().Query<With<KREventCallback<>>>();

    RunFrames();

    EXPECT_TRUE(callbacks.EverHeldAny());
    EXPECT_TRUE(callbacks.IsEmpty());
}

TEST_F(ContextRootTest, ItsSystemsEndWithItAndTheServicesStay) {
    const Ref<System> system = *Root().UpdateGroup().Systems().front();

    Root().GetObject().Destroy();
    RunFrames(2);

    EXPECT_FALSE(system);
    EXPECT_TRUE(Container().Resolve<IKREventsService>());
}

/// Rather than a loading screen that never ends, or a lobby of services that were never injected.
TEST_F(ContextRootTest, AServiceThatContentKeepsFromStartingStopsTheGameWithItsReason) {
    const std::string thrown = ThrownBy([&] {
        Restart([] {
            Json comrades = ContentFiles::Get().Read("databases/comrades");
            comrades.Set("levelToCardsCount", Json::Array());
            Provide("databases/comrades", comrades.Dump());
        });
    });
    EXPECT_EQ(thrown,
              "The game cannot start: KRComradeService: The comrades' table of cards is shorter than that of cash");
}

}  // namespace
}  // namespace game
