#include "engine/navigation/avoidance.h"

#include <gmock/gmock.h>

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr float kRadius = 0.5f;  // metres

CrowdMember Standing(Vec3 position) { return {.position = position, .radius = kRadius, .isPushable = true}; }

/// Pairs that overlap, strewn over a field much wider than anyone's sight and turned every way.
TEST(AvoidanceTest, EveryPairThatOverlapsIsPushedApartWhereverItLies) {
    for (const float field : {300.0f, 1000.0f, 5000.0f}) {
        Random random(7);
        std::vector<CrowdMember> crowd;
        for (int pair = 0; pair < 200; ++pair) {
            const Vec3 at(random.Range(0, field), 0, random.Range(0, field));
            const float angle = random.Range(0, 6.2831853f);
            crowd.push_back(Standing(at));
            crowd.push_back(Standing(at + Vec3(std::cos(angle), 0, std::sin(angle)) * (2 * kRadius - 0.2f)));
        }

        Avoidance avoidance;
        avoidance.Resolve(crowd);
        for (int pair = 0; pair < 200; ++pair) {
            const CrowdMember& first = crowd[2 * pair];
            const CrowdMember& second = crowd[2 * pair + 1];
            // Another pair may lie close by too, but each is pushed away from its partner at least in part.
            ASSERT_LT(Dot(first.push, second.position - first.position), 0) << field << " " << pair;
            ASSERT_LT(Dot(second.push, first.position - second.position), 0) << field << " " << pair;
        }
    }
}

}  // namespace
}  // namespace engine
