#include "game/root/context_root.h"

#include "game/game_test.h"
#include "game/ids/events.h"
#include "korvane/events/events_service.h"

namespace game {
namespace {

using ContextRootTest = GameTest;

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

}  // namespace
}  // namespace game
