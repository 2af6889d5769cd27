#pragma once

#include "engine/core/function_ref.h"
#include "engine/core/type_name.h"
#include "engine/ecs/world.h"
#include "game/ids/namespace.h"
#include "korvane/core/context_root.h"
#include "support/engine_test.h"
#include "support/temporary_folder.h"

namespace game {

class ContextRoot;

/// A test of the real game without a window: the context scene on the real content, with a save of its own on the
/// disk. It begins on 31 January 2030 at 09:00, when the systems run and every service is initialised.
class GameTest : private test::TemporaryFolder, public test::EngineTest {
protected:
    GameTest();

    /// A service or a database, by its key or by its class. It lasts until the next Restart.
    template <class T>
    static T& Get() {
        for (Object* binding : Container().Bindings()) {
            if (T* match = dynamic_cast<T*>(binding)) return *match;
        }
        Fail("No {} is bound", TypeName<T>());
    }

    static IKRContainer& Container() { return KRContextRoot::Container(); }
    static World& GetWorld();
    ContextRoot& Root() const;
    const std::filesystem::path& SaveFolder() const { return Path(); }

    /// Moves the wall clock by that much time, also backwards. No frame runs.
    static void AdvanceClock(TimeSpan span);

    /// Quits and starts again, with the same save and clock. `prepare` runs in the new engine before the game starts:
    /// the place to write a saved record, replace a content file or steer the device.
    void Restart(FunctionRef<void()> prepare);
    void Restart();

private:
    static EngineSettings SettingsFor(const std::filesystem::path& saveFolder, DateTime now);
    void Boot();

    Ref<SceneObject> _context;
};

}  // namespace game
