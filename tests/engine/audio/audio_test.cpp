/*
 * Plays a one-second sound through an AudioSource and measures it in frames, so that the results
 * rest on frame time and not on the clock. The helpers step the engine until a handle is over or
 * until the device sounds a given number of voices. The last test needs no engine and checks only
 * how volume falls with distance.
 */
#include "engine/audio/audio.h"

#include <thread>

#include "engine/core/time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

struct AudioTest : test::EngineTest {
    // One layer of one second, which is 64 frames at the step used below.
    AudioTest() { Provide("hum", R"({"layers": [{"length": 1}]})"); }

    static AudioSource& Hummer() {
        return Build(R"({"components": {"AudioSource": {"clip": "hum"}}})").Require<AudioSource>();
    }

    /// Frames of a sixty-fourth of a second, which add up exactly.
    int FramesUntilOver(SoundHandle sound) {
        int frames = 0;
        // The limit turns a sound that never ends into a failed comparison instead of a hang.
        for (; sound.IsPlaying() && frames < 1000; ++frames) RunFrames(1, 1.0f / 64);
        return frames;
    }

    /// No game time passes meanwhile.
    void AwaitVoices(int count) {
        // Waits at least a millisecond a try, so up to half a minute or more, since voices change
        // in real time and not by frames.
        for (int tries = 0; tries < 30'000 && Audio::Get().SoundingVoices() != count; ++tries) {
            RunFrames(1, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_EQ(Audio::Get().SoundingVoices(), count);
    }
};

TEST_F(AudioTest, SoundsEndByUnscaledFrameTimeWithAndWithoutADevice) {
    // Compared again at the end, to show that playing sounds draws nothing from the gameplay
    // random numbers.
    const Random gameplay = _engine->GameplayRandom();
    AudioSource& source = Hummer();
    Time::SetScale(0);
    for (const bool withDevice : {false, true}) {
        ASSERT_TRUE(!withDevice || Audio::Get().OpenDevice());
        source.pitch = 1;
        EXPECT_EQ(FramesUntilOver(source.Play()), 64);
        source.pitch = 2;
        EXPECT_EQ(FramesUntilOver(source.Play()), 32);
    }
    EXPECT_EQ(_engine->GameplayRandom(), gameplay);
}

TEST_F(AudioTest, ALoopFinishesItsRoundAndAPauseHoldsIt) {
    AudioSource& source = Hummer();
    source.loop = true;
    const SoundHandle sound = source.Play();
    // Three full rounds and a quarter of the fourth, which leaves 48 frames once loop is off.
    RunFrames(3 * 64 + 16, 1.0f / 64);

    source.loop = false;
    _engine->SetPaused(true);
    // Far longer than the 48 frames that are left, so the sound would be over if the pause did not
    // hold it.
    RunSeconds(5);
    _engine->SetPaused(false);
    EXPECT_EQ(FramesUntilOver(sound), 48);
}

TEST_F(AudioTest, AnOldHandleCannotTouchTheSourcesNextSound) {
    AudioSource& source = Hummer();
    const SoundHandle first = source.Play();
    RunSeconds(0.5f);
    const SoundHandle second = source.Play();

    first.Stop();
    EXPECT_FALSE(first.IsPlaying());
    // The full 64 frames show that stopping the first handle did not cut the second sound.
    EXPECT_EQ(FramesUntilOver(second), 64);

    const SoundHandle third = source.Play();
    source.GetObject().Destroy();
    RunFrames();
    third.Stop();
    EXPECT_FALSE(third.IsPlaying());
}

TEST_F(AudioTest, TheDeviceFollowsASourceThatIsSwitchedOnAndOff) {
    ASSERT_TRUE(Audio::Get().OpenDevice());
    Build(R"({"components": {"AudioListener": {}}})");
    SceneObject& fan = Build(R"({"components": {"AudioSource": {"clip": "hum", "loop": true, "playOnEnable": true}}})");

    for (int round = 0; round < 70; ++round) {  // More than there are voices.
        fan.SetActive(true);
        AwaitVoices(1);
        fan.SetActive(false);
        EXPECT_FALSE(fan.Require<AudioSource>().Play().IsPlaying());
        AwaitVoices(0);
        // AwaitVoices does not end the test when it fails, and each further round could wait its
        // full time.
        if (HasFailure()) break;
    }
}

TEST(AudioSource, RollsOffWithDistanceAsFarAsItIsSpatial) {
    using enum AudioRolloffMode;
    // Logarithmic is minDistance / distance, 2 / 8 = 0.25, held from maxDistance on at 2 / 10 =
    // 0.2. Linear is (10 - 4) / (10 - 2) = 0.75. Custom reads its curve at 3 / 10. The blend mixes
    // the result with full volume, so half of 0 and half of 1 give 0.5.
    const struct {
        AudioRolloffMode mode;
        float blend, distance, volume;
    } cases[] = {
        {Logarithmic, 1, 0, 1}, {Logarithmic, 1, 8, 0.25f}, {Logarithmic, 1, 99, 0.2f}, {Linear, 1, 4, 0.75f},
        {Linear, 1, 99, 0},     {Linear, 0.5f, 99, 0.5f},   {Linear, 0, 99, 1},         {Custom, 1, 3, 0.3f},
    };
    AudioSource source;
    source.minDistance = 2;
    source.maxDistance = 10;
    source.customRolloff = Curve::Linear({{0, 0}, {1, 1}});
    for (const auto& [mode, blend, distance, volume] : cases) {
        source.rolloffMode = mode;
        source.spatialBlend = blend;
        EXPECT_NEAR(source.VolumeAt(distance), volume, 1e-5f) << EnumName(mode) << " at " << distance;
    }
}

}  // namespace
}  // namespace engine
