/*
 * Checks that a Ref notices the end of its object even when a new one is built at the same
 * address.
 */
#include "engine/core/ref.h"

#include <gmock/gmock.h>

#include <optional>

#include "support/expected_errors.h"

namespace engine {
namespace {

struct Lamp : Object {
    int watts = 40;
};

TEST(Ref, TurnsFalseAndThrowsOnceItsObjectIsGoneEvenWhenAnotherTakesItsPlace) {
    // The optional reuses its own storage, so the second Lamp has the first one's address.
    std::optional<Lamp> lamp;
    const Ref<Lamp> ref = lamp.emplace();
    EXPECT_EQ(ref->watts, 40);

    lamp.reset();
    lamp.emplace();  // In the very same place.

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(test::ThrownBy([&] { ref->watts = 1; }), "The Lamp has been destroyed");
    EXPECT_EQ(test::ThrownBy([] { Ref<Lamp>()->watts = 1; }), "The reference to a Lamp is empty");
}

}  // namespace
}  // namespace engine
