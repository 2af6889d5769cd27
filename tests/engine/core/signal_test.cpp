/*
 * Checks the order in which a Signal calls its subscribers and what happens when they change or
 * destroy things during a call, then the same for a single Callback. Each subscription belongs to
 * an owner, and ends with it.
 */
#include "engine/core/signal.h"

#include <gmock/gmock.h>

#include "engine/core/callback.h"
#include "engine/core/error.h"

namespace engine {
namespace {

struct Ear : Object {
    std::string heard;
    void Hear(int number) { heard += std::to_string(number); }
    void Nod() { heard += '.'; }
};

TEST(Signal, CallsInOrderAllowsDuplicatesAndRemovesTheLastOfThem) {
    Signal<int> signal;
    Ear ear;
    signal.Subscribe(ear, &Ear::Hear);
    signal.Subscribe(ear, &Ear::Nod);
    signal.Subscribe(ear, &Ear::Hear);
    signal.Raise(1);
    signal.Unsubscribe(ear, &Ear::Hear);
    signal.Raise(2);
    signal.Unsubscribe(ear);
    signal.Raise(3);
    // The first raise gives "1.1", the second "2." as only the later Hear was removed, and the
    // third nothing as the owner has left entirely.
    EXPECT_EQ(ear.heard, "1.12.");
}

TEST(Signal, DispatchesOverASnapshotButSkipsOwnersThatAreGone) {
    auto signal = std::make_unique<Signal<int>>();
    Ear meddler, removed, added;
    auto destroyed = std::make_unique<Ear>();
    // Runs first and upsets the rest of the round: removed still hears the 7, added does not, the
    // destroyed owner is skipped, and the round goes on although the signal itself is gone.
    signal->Subscribe(meddler, [&] {
        signal->Unsubscribe(removed);
        signal->Subscribe(added, &Ear::Hear);
        destroyed.reset();
        signal.reset();
    });
    signal->Subscribe(*destroyed, [] { FAIL(); });
    signal->Subscribe(removed, &Ear::Hear);
    signal->Raise(7);
    EXPECT_EQ(removed.heard, "7");
    EXPECT_EQ(added.heard, "");
}

TEST(Signal, NestsAndLetsAnExceptionReachTheRaiser) {
    Signal<int> signal;
    Ear ear;
    Scope scope;
    // Raises 0, 1 and 2 within each other and then throws. The ear comes after it at each depth,
    // so it hears nothing until the scope has ended.
    signal.Subscribe(scope, [&](int depth) { depth < 2 ? signal.Raise(depth + 1) : Fail("deep"); });
    signal.Subscribe(ear, &Ear::Hear);
    EXPECT_THROW(signal.Raise(0), Error);
    scope.End();
    signal.Raise(0);
    EXPECT_EQ(ear.heard, "0");
}

TEST(Callback, MayReplaceItselfAndEndsWithItsOwner) {
    Scope owner;
    std::string calls;
    Callback<> callback;
    // The text is read after the callback has been replaced, so the running function must be kept
    // alive until it returns.
    callback = {owner, [&, text = std::string(40, 'a')] {
                    callback = {owner, [&] { calls += 'b'; }};
                    calls += text.back();
                }};
    callback();
    callback();
    owner.End();
    callback();
    EXPECT_EQ(calls, "ab");
}

}  // namespace
}  // namespace engine
