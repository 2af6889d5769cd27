/*
 * Counts the living particles of effects built from JSON recipes while the test runs the clock.
 * Effects catch up only when asked, so the tests compare one asked every frame with one asked once
 * at the end. They also cover playing again on activation and commands passed from parent to
 * child.
 */
#include "engine/render/particle_system.h"

#include "support/engine_test.h"

namespace {

using namespace engine;

class ParticleSystemTest : public test::EngineTest {
protected:
    static ParticleSystem& Effect(std::string_view recipe, Ref<SceneObject> parent = {}) {
        return Build(fmt::format(R"({{"components": {{"ParticleSystem": {}}}}})", recipe), parent)
            .Require<ParticleSystem>();
    }

    static int Alive(ParticleSystem& effect) {
        // Without this step the count would be that of the last time the effect was asked.
        effect.CatchUp();
        return effect.ParticleCount();
    }
};

TEST_F(ParticleSystemTest, ABurstPlaysOnceAndAgainOnActivation) {
    ParticleSystem& effect = Effect(R"({"burst": 5, "lifetime": 0.5})");
    EXPECT_EQ(Alive(effect), 5);
    RunSeconds(0.4f);
    EXPECT_EQ(Alive(effect), 5);
    EXPECT_TRUE(effect.IsPlaying());
    RunSeconds(0.2f);
    EXPECT_EQ(Alive(effect), 0);
    EXPECT_FALSE(effect.IsPlaying());

    // Switching the object off and on starts the finished burst afresh.
    effect.GetObject().SetActive(false);
    effect.GetObject().SetActive(true);
    EXPECT_EQ(Alive(effect), 5);
}

TEST_F(ParticleSystemTest, AStreamIsTheSameHoweverSeldomItIsDrawnAndLeavesGameplayAlone) {
    // A copy of the generator's state; the effects must draw their random numbers elsewhere, so it
    // is unchanged at the end.
    const Random gameplay = _engine->GameplayRandom();
    const char* recipe = R"({"rate": 20, "burst": 3, "duration": 0.5, "loop": true})";
    ParticleSystem &watched = Effect(recipe), &unwatched = Effect(recipe);
    for (int frame = 0; frame < 193; ++frame) {
        RunFrames();
        watched.CatchUp();
    }
    // With a lifetime of one second this is 20 from the rate and two bursts of 3.
    EXPECT_EQ(Alive(watched), 26);
    EXPECT_NEAR(Alive(unwatched), 26, 1);
    EXPECT_EQ(_engine->GameplayRandom(), gameplay);
}

TEST_F(ParticleSystemTest, PlayClearAndStopReachChildren) {
    ParticleSystem& parent = Effect(R"({"playOnEnable": false})");
    ParticleSystem& child = Effect(R"({"rate": 30, "loop": true, "playOnEnable": false})", parent.GetObject());
    RunSeconds(1);
    EXPECT_EQ(Alive(child), 0);

    parent.Play();
    RunSeconds(1);
    parent.Clear();
    EXPECT_EQ(Alive(child), 0);
    RunSeconds(0.5f);
    parent.Stop();
    RunSeconds(0.2f);
    // Clear leaves the child playing: half a second at 30 gives 15. Had Stop not reached it, 0.2
    // seconds more would add 6.
    EXPECT_NEAR(Alive(child), 15, 1);
}

}  // namespace
