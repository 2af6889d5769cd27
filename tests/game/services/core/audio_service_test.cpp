/*
 * Plays sounds and music through the game's audio service and checks which AudioSource components
 * really run. Music is judged by counting the looping sources in the scene, single sounds by the
 * SoundHandle that PlaySound returns. Tests about endings and pauses first call Wait, which moves
 * the frames and the service's own update on together.
 */
#include "game/services/core/audio_service.h"

#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "korvane/tags/tags_database.h"

namespace game {
namespace {

class AudioServiceTest : public GameTest {
protected:
    void Wait(float seconds) {
        for (float passed = 0; passed < seconds; passed += 0.1f) {
            // Steps of 0.1 s instead of one long frame give the service an update after each;
            // Wait(0.1f) makes exactly one step.
            RunFrames(1, 0.1f);
            _audio.Update();
        }
    }

    static int LoopsPlaying() {
        int count = 0;
        for (const auto& top : Scenes::Get().TopObjects()) {
            for (const auto& source : top->GetComponentsInChildren<AudioSource>())
                count += source->loop && source->IsPlaying();
        }
        return count;
    }

    IAudioService& _audio = Get<IAudioService>();
    SettingsService& _settings = Get<SettingsService>();
};

TEST_F(AudioServiceTest, EverySoundTagPlays) {
    for (const KRTagsGroupContainer& group : Get<KRTagsDatabase>().groups) {
        for (const KRTagContainer& record : group.tags) {
            const KRTag tag = KRTag::FromContainer(group, record);
            _audio.PlayMusic(tag);
            // The bool counts as 1 or 0: a Music tag leaves one loop, replacing the one before
            // instead of adding to it, and a tag of another group leaves none.
            EXPECT_EQ(LoopsPlaying(), group.Name() == "Music") << tag.Name();
            EXPECT_EQ(_audio.PlaySound(tag).IsPlaying(), group.Name() == "Audio" || group.Name() == "SFXs")
                << tag.Name();
        }
    }
}

TEST_F(AudioServiceTest, ASoundThatMayNotOverlapWaitsForItsEndAndItsSourceIsUsedAgain) {
    const SoundHandle first = _audio.PlaySound(KRTags::Audio__Reloading);
    const Ref<AudioSource> source = first.Source();
    EXPECT_FALSE(_audio.PlaySound(KRTags::Audio__Reloading).IsPlaying());

    Wait(5);
    const SoundHandle second = _audio.PlaySound(KRTags::Audio__Reloading);
    // This handle is out of date, as its sound has ended and the source now plays the second one;
    // stopping it must not take the source from its new user.
    first.Stop();

    EXPECT_TRUE(second.Source() == source);
}

TEST_F(AudioServiceTest, ARunOfPickupsRisesToItsLimitAndStartsOverAfterAPause) {
    const auto pitch = [&] { return _audio.PlaySound(KRTags::Audio__PickupItem).Source()->pitch; };
    EXPECT_EQ(pitch(), 1);
    EXPECT_FLOAT_EQ(pitch(), 1.05f);
    // Each call plays a sound, so the next reading is the 23rd of the run. At 0.05 a pickup it
    // would be 1 + 22 * 0.05 = 2.1 without the limit of 1.6.
    for (int pickup = 0; pickup < 20; ++pickup) pitch();
    EXPECT_FLOAT_EQ(pitch(), 1.6f);
    Wait(1);
    EXPECT_EQ(pitch(), 1);
}

TEST_F(AudioServiceTest, ASoundEndsWithItsTarget) {
    SceneObject& target = SceneObject::Create("Target");
    // A looping sound has no end of its own, so only the loss of the target can stop it here.
    const SoundHandle sound = _audio.PlaySound(KRTags::Audio__Helicopter, {.loop = true, .target = target});
    target.Destroy();
    Wait(0.1f);

    EXPECT_FALSE(sound.IsPlaying());
    EXPECT_TRUE(_audio.PlaySound(KRTags::Audio__Helicopter).IsPlaying());
}

TEST_F(AudioServiceTest, TheSwitchesSilenceAtOnceAndMusicComesBack) {
    _audio.PlayMusic(KRTags::Music__Lobby);
    _audio.PlaySound(KRTags::Audio__Helicopter, {.loop = true});

    _settings.SetSFXState(false);
    _settings.SetMusicState(false);
    _audio.PlayMusic(KRTags::Music__Mission);
    EXPECT_FALSE(_audio.PlaySound(KRTags::Audio__Beep).IsPlaying());
    EXPECT_EQ(LoopsPlaying(), 0);

    _settings.SetMusicState(true);
    // The one loop is the music: the helicopter's loop stays silent because the switch for effects
    // is still off.
    EXPECT_EQ(LoopsPlaying(), 1);
    _audio.StopMusic();
    EXPECT_EQ(LoopsPlaying(), 0);
}

}  // namespace
}  // namespace game
