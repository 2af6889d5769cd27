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
        for (std::size_t pair = 0; pair < 200; ++pair) {
            const CrowdMember& first = crowd[2 * pair];
            const CrowdMember& second = crowd[2 * pair + 1];
            // Another pair may lie close by too, but each is pushed away from its partner at least in part.
            ASSERT_LT(Dot(first.push, second.position - first.position), 0) << field << " " << pair;
            ASSERT_LT(Dot(second.push, first.position - second.position), 0) << field << " " << pair;
        }
    }
}

/// Those who stand are passed over unless they overlap. What they push must be the same to the bit as if they walked,
/// also for pairs whose overlap lies about the least that pushes.
TEST(AvoidanceTest, ThoseWhoStandArePushedExactlyAsIfTheyWalked) {
    Random random(11);
    std::vector<CrowdMember> standing;
    for (int pair = 0; pair < 300; ++pair) {
        const Vec3 at(random.Range(0, 60), 0, random.Range(0, 60));
        const float angle = random.Range(0, 6.2831853f);
        const float gap = 2 * kRadius - 0.02f + random.Range(-0.001f, 0.001f) * static_cast<float>(pair % 3);
        standing.push_back(Standing(at));
        standing.push_back(Standing(at + Vec3(std::cos(angle), 0, std::sin(angle)) * gap));
        standing.back().isPushable = pair % 4 != 0;
    }
    std::vector<CrowdMember> walking = standing;
    // Far too slow to step aside in time, and headed nowhere: only the pushes count.
    for (CrowdMember& member : walking) member.wanted = {1e-30f, 0, 0};

    Avoidance avoidance;
    avoidance.Resolve(standing);
    avoidance.Resolve(walking);
    int pushed = 0;
    for (std::size_t i = 0; i < standing.size(); ++i) {
        ASSERT_EQ(standing[i].push, walking[i].push) << i;
        pushed += standing[i].push != kZero;
    }
    EXPECT_GT(pushed, 100);
}

}  // namespace
}  // namespace engine
