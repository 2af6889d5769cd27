/*
 * Checks the event service in two forms: direct listeners, whose payload types must agree with the
 * broadcast, and callbacks that become components for systems to read. An Ear collects what
 * listeners hear, and a Witness placed before and after the callback steps shows which part of a
 * pass can see an event. Listeners belong to an owner, and a Scope that ends takes its own with
 * it.
 */
#include "korvane/events/events_service.h"
#include "korvane/korvane_test.h"
#include "korvane/tags/tag.h"

namespace korvane {
namespace {

using test::ThrownBy;
using testing::ElementsAre;

const KREvent kHit("e1", "Game/Hit"), kFocus("e2", "Cameras/Focus");

struct Ear final : Object {
    std::string heard;

    void A() { heard += 'A'; }
    void C(KREvent) { heard += 'C'; }
    void Damage(const KREvent& event, float amount) { heard += fmt::format("{} {}", event, amount); }
    void Tag(KREvent, KRTag) {}
};

class KREventsTest : public KorvaneTest {
protected:
    KREventsService _events;
    Ear _ear;
};

TEST_F(KREventsTest, ABroadcastCallsThoseWhoListenedWhenItBeganUnlessTheirOwnerIsGone) {
    Scope once, doomed;
    _events.AddListener(kHit, _ear, &Ear::A);
    _events.AddListener(kHit, once, [&] {
        // Changes made during a broadcast leave its list alone: C is still called and D is not.
        // Ending a scope does take effect at once, so X is skipped, which gives ACA.
        _events.RemoveListener(kHit, _ear, &Ear::C);
        _events.AddListener(kHit, _ear, [&] { _ear.heard += 'D'; });
        once.End();
        doomed.End();
    });
    _events.AddListener(kHit, doomed, [&] { _ear.heard += 'X'; });
    _events.AddListener(kHit, _ear, &Ear::C);
    _events.AddListener(kHit, _ear, &Ear::A);
    _events.Broadcast(kHit);
    EXPECT_EQ(std::exchange(_ear.heard, ""), "ACA");

    // Drops one of the two entries for A. The other, and the D added during the broadcast, give
    // AD.
    _events.RemoveListener(kHit, _ear, &Ear::A);
    _events.Broadcast(kHit);
    EXPECT_EQ(_ear.heard, "AD");
}

TEST_F(KREventsTest, ListenersFixThePayloadUntilTheLastIsGone) {
    _events.AddListener(kHit, _ear, &Ear::Damage);
    // The event argument does not count, so both handlers have one payload value and the same type
    // name in the message, though float and KRTag differ.
    EXPECT_EQ(ThrownBy([&] { _events.AddListener(kHit, _ear, &Ear::Tag); }),
              "Attempting to add listener with inconsistent signature for event type Game/Hit. "
              "Current listeners have type KRCallback`1 and listener being added has type KRCallback`1");
    EXPECT_EQ(ThrownBy([&] { _events.RemoveListener(kHit, _ear, &Ear::A); }),
              "Attempting to remove listener with inconsistent signature for event type Game/Hit. "
              "Current listeners have type KRCallback`1 and listener being removed has type KRCallback");
    EXPECT_THROW(_events.Broadcast(kHit, 2), KRBroadcastException);
    _events.Broadcast(kHit, 2.5f);
    EXPECT_EQ(_ear.heard, "Game/Hit 2.5");

    _events.RemoveListener(kHit, _ear, &Ear::Damage);
    Scope scope;
    _events.AddListener<int, int>(kHit, scope, [] {});
    EXPECT_THROW(_events.Broadcast(kHit, 2.5f), KRBroadcastException);
    // With its last listener gone the event has no fixed payload: the float broadcast passes
    // unheard, and a KRTag handler may be added.
    scope.End();
    _events.Broadcast(kHit, 2.5f);
    _events.AddListener(kHit, _ear, &Ear::Tag);
}

TEST_F(KREventsTest, ANoneEventIsIgnoredAndAnEmptyListenerLeavesAnEntryWithoutAForm) {
    _events.AddListener(KREvent::None(), _ear, &Ear::A);
    _events.Broadcast(KREvent::None());
    EXPECT_EQ(_ear.heard, "");

    // The empty callback gives the entry no type to compare with, so even a matching payload is
    // refused.
    _events.AddListener(kHit, _ear, KRCallback<int>());
    EXPECT_THROW(_events.Broadcast(kHit, 1), KRBroadcastException);
    EXPECT_THROW(_events.RemoveListener(kHit, _ear, &Ear::A), KRListenerException);
}

/// Notes what each pass brings.
class Witness final : public KRECSSystem {
public:
    explicit Witness(std::string& seen) : _seen(seen) {}

private:
    void Tick() override {
        if (HasEventCallback(kHit)) _seen += "hit;";
        for (const auto& focus : EventCallbacks<KRTag, float>(kFocus))
            _seen += fmt::format("{} {};", focus.Arg1, focus.Arg2);
    }

    std::string& _seen;
};

TEST_F(KREventsTest, ABroadcastReachesOnlyTheSystemsAfterItsStepAndOnlyInOnePass) {
    std::string before, after;
    Root& root = Start([](IKRContainer& container) { container.Create<IKREventsService, KREventsService>(); });
    // Order is the point here: the first Witness runs before the steps that create the callback
    // components, the second after them, and DelHere removes the components before the next pass
    // can see them.
    root.update->Add<Witness>(before).EventCallbackHere(kHit).EventCallbackHere<KRTag, float>(kFocus);
    root.update->Add<Witness>(after).DelHere<KREventCallback<>>().DelHere<KREventCallback<KRTag, float>>();
    RunFrames();

    const auto& events = Container().Require<IKREventsService>();
    events.Broadcast(kFocus, KRTag("t1", "Boss"), 1.0f);
    events.Broadcast(kFocus, KRTag("t2", "Exit"), 2.0f);
    events.Broadcast(kHit);
    RunFrames(2);
    EXPECT_EQ(before, "");
    EXPECT_EQ(after, "hit;Boss 1;Exit 2;");
    EXPECT_EQ(GetWorld().EntityCount(), 0);

    std::vector<std::string> names;
    for (const auto& step : root.update->Systems()) names.push_back(step->Name());
    EXPECT_THAT(names, ElementsAre("Witness", "EventCallbackHere(Game/Hit)", "EventCallbackHere(Cameras/Focus)",
                                   "Witness", "DelHere<KREventCallback>", "DelHere<KREventCallback<KRTag,float>>"));
}

}  // namespace
}  // namespace korvane
