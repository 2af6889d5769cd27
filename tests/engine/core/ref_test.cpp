#include "engine/core/ref.h"

#include <gmock/gmock.h>

#include <memory>

#include "support/expected_errors.h"

namespace engine {
namespace {

struct Lamp : Object {
    int watts = 40;
};

TEST(Ref, TurnsFalseAndThrowsOnceItsObjectIsGoneEvenWhenAnotherTakesItsPlace) {
    auto lamp = std::make_unique<Lamp>();
    const Ref<Lamp> ref = *lamp;
    EXPECT_EQ(ref->watts, 40);

    lamp.reset();
    lamp = std::make_unique<Lamp>();

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_EQ(test::ThrownBy([&] { ref->watts = 1; }), "The Lamp has been destroyed");
    EXPECT_EQ(test::ThrownBy([] { Ref<Lamp>()->watts = 1; }), "The reference to a Lamp is empty");
}

}  // namespace
}  // namespace engine
