/*
 * Raises one event on the static EventBus and checks who hears it and in which order. A Listener
 * subscribes itself on construction, and actions that add a letter to a shared string make the
 * order of the calls visible.
 */
#include "game/services/core/event_bus.h"

#include "support/engine_test.h"

namespace game {
namespace {

struct Listener final : Object, IWatchRewardHandler {
    explicit Listener(std::function<void()> action) : action(std::move(action)) {
        EventBus::Subscribe<IWatchRewardHandler>(*this);
    }
    void HandleWatchReward() override { action(); }

    std::function<void()> action;
};

class EventBusTest : public test::EngineTest {
protected:
    std::string Raise() {
        EventBus::RaiseEvent(&IWatchRewardHandler::HandleWatchReward);
        // Empties the string as it is returned, so a second Raise starts from nothing.
        return std::exchange(_heard, {});
    }

    std::string _heard;
};

TEST_F(EventBusTest, EachHearsOnceInOrderWhateverAnotherThrows) {
    const test::ExpectedErrors errors;
    Listener first([&] { _heard += 'a'; }), broken([] { Fail("broken"); }), last([&] { _heard += 'c'; });
    // Subscribed a second time, yet heard once: the result is "ac", not "aac".
    EventBus::Subscribe<IWatchRewardHandler>(first);

    EXPECT_EQ(Raise(), "ac");
    EXPECT_EQ(errors.Messages().size(), 1u);
}

TEST_F(EventBusTest, OneThatLeavesOrIsDestroyedDuringTheDispatchHearsNoMore) {
    std::optional<Listener> leaver, doomed;
    Listener first([&] {
        EventBus::Unsubscribe<IWatchRewardHandler>(*leaver);
        doomed.reset();
    });
    // Filled after first is made, so that both stand behind it and are still waiting when its
    // action removes them.
    leaver.emplace([&] { _heard += 'b'; });
    doomed.emplace([&] { _heard += 'c'; });
    Listener last([&] { _heard += 'd'; });

    EXPECT_EQ(Raise(), "d");
    _engine.reset();
    _engine.emplace(DefaultSettings());
    // The remaining listeners are alive, but their subscriptions ended with the old engine.
    EXPECT_EQ(Raise(), "");
}

}  // namespace
}  // namespace game
