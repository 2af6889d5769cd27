/*
 * Starts the real game root and checks how events pass through it, what ends with it, and how it
 * refuses to start on broken content. The last part restarts the game with one content file
 * altered at a time and compares the whole message.
 */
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
    // Made before the frame runs, so that it can notice entities that come and go within it.
    const EntitySet callbacks = GetWorld().Query<With<KREventCallback<>>>();

    RunFrames();

    // Emptiness alone would also hold if the event had never reached the world, so both checks are
    // needed.
    EXPECT_TRUE(callbacks.EverHeldAny());
    EXPECT_TRUE(callbacks.IsEmpty());
}

TEST_F(ContextRootTest, ItsSystemsEndWithItAndTheServicesStay) {
    // A weak handle, which turns false once the system is gone.
    const Ref<System> system = *Root().UpdateGroup().Systems().front();

    Root().GetObject().Destroy();
    RunFrames(2);

    EXPECT_FALSE(system);
    EXPECT_TRUE(Container().Resolve<IKREventsService>());
}

struct StartFault {
    const char* file;
    // A plain function pointer, so the lambdas in the table cannot capture anything.
    void (*breakIt)(Json& file);
    const char* reason;
};

/// Rather than a loading screen that never ends, or a lobby of services that were never injected. The reason names
/// where the content went wrong.
TEST_F(ContextRootTest, ContentThatKeepsTheGameFromStartingStopsItWithItsReasonAndPlace) {
    const StartFault faults[] = {
        {"databases/comrades", [](Json& file) { file.Set("levelToCardsCount", Json::Array()); },
         "KRComradeService: databases/comrades.json:1 (levelToCardsCount): the comrades' table of cards is shorter "
         "than that of cash"},
        {"databases/stuffs", [](Json& file) { file.Set("levelToCashCount", Json::Array()); },
         "KRStuffService: databases/stuffs.json:1 (levelToCashCount): a price table of the gear database is empty"},
        {"databases/daily_tasks", [](Json& file) { file.Set("dailyTasks", Json::Array()); },
         "DailyTasksService: databases/daily_tasks.json:1 (dailyTasks): there are no days of tasks"},
        {"databases/ecs_worlds",
         [](Json& file) { file.Find("containers")->Items().front().Set("id", "00000000-0000-4000-8000-000000000000"); },
         "databases/ecs_worlds.json:1 (containers): there is no world 'Default' with the id that the build knows, "
         "which the context scene takes as its default"},
    };
    for (const StartFault& fault : faults) {
        SCOPED_TRACE(fault.file);
        const std::string thrown = ThrownBy([&] {
            // The altered file is provided inside the restart, so the new start reads it. It
            // begins as the real content with one field changed, which leaves a single fault to
            // report.
            Restart([&] {
                Json file = ContentFiles::Get().Read(fault.file);
                fault.breakIt(file);
                Provide(fault.file, file.Dump());
            });
        });
        EXPECT_EQ(thrown, fmt::format("The game cannot start: {}", fault.reason));
    }
}

}  // namespace
}  // namespace game
