/*
 * Checks how health changes and what the player gets to see and hear of it: labels, the bar, the
 * glow of a hit, effects, slow motion and sounds. Requests are queued on entities or in the world
 * and take effect when frames run, so several made before one RunFrames are settled in the same
 * frame. The results are read from the components and from what is on screen. Hits and heals in
 * one frame are applied in a fixed order, and the expected sums rely on it.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "game/ids/tags.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/healing.h"
#include "game/model/effects/labels.h"
#include "game/model/effects/motion.h"
#include "game/model/effects/sounds.h"
#include "game/model/effects/vfx.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/timelines/timelines.h"
#include "game/services/core/settings_service.h"
#include "game/services/level/enemy_service.h"
#include "game/systems/battle/battle_test.h"

namespace game {
namespace {

using HealthTest = BattleTest;

// Gathers the texts of the labels still in play, in the order in which the query visits them.
std::vector<std::string> Labels(World& world) {
    std::vector<std::string> texts;
    for (const Entity label : world.Query<With<LabelUI, Spawned>>())
        texts.push_back(label.Get<LabelUI>().text->GetText());
    return texts;
}

TEST_F(HealthTest, DamageComesBeforeHealsAndBothBeforeDeathWhichIsCountedOnce) {
    const Entity enemy = Dummy(kZero, R"("_DestroyDelayAfterDie": {"Delay": 0.5}, "_HealthChangeLabel": {})");
    RunFrames();
    Hit(enemy, 120);
    enemy.Add(HealSelfRequest{30});
    RunFrames();
    // 100 - 120 + 30 = 10: the health is not cut off at 0 between the two, which would give 30,
    // and death is judged only after the heal.
    EXPECT_EQ(HealthOf(enemy), 10);
    EXPECT_THAT(Labels(GetWorld()), testing::ElementsAre("-120", "+30"));

    Hit(enemy, 10);
    // Shorter than the 0.5 s delay after death, so the dead enemy can still be looked at.
    RunSeconds(0.4f);
    EXPECT_TRUE(enemy.Has<Die>());
    RunSeconds(0.8f);
    EXPECT_FALSE(enemy.IsAlive());
    // The enemy lay at 0 health for many frames, and still counts as one kill.
    EXPECT_EQ(Get<EnemyService>().GetKilledCount(), 1);
    EXPECT_TRUE(Labels(GetWorld()).empty());
}

TEST_F(HealthTest, OneHiddenByACutSceneShowsItsNumbersToo) {
    const Entity hidden = Dummy(kZero, R"("_HealthChangeLabel": {}, "_DisableObjectsDuringTimeline": {})");
    hidden.Get<DisableObjectsDuringTimeline>().Disabled = true;
    Hit(hidden, 10);
    hidden.Add(HealSelfRequest{5});
    RunFrames();
    EXPECT_EQ(HealthOf(hidden), 95);
    EXPECT_THAT(Labels(GetWorld()), testing::ElementsAre("-10", "+5"));
}

TEST_F(HealthTest, AHealShowsWhatItGaveBackAndNothingAtFullHealth) {
    // Hits and heals in the same frame; a hit of 0 is not sent at all, so that no label of its own
    // can appear.
    const auto patient = [&](float hit) {
        const Entity entity = Dummy(kZero, R"("_HealthChangeLabel": {})");
        if (hit > 0) Hit(entity, hit);
        entity.Add(HealSelfRequest{30});
        return entity;
    };
    const Entity full = patient(0), nearlyFull = patient(10), low = patient(50);
    RunFrames();
    EXPECT_EQ(HealthOf(full), 100);
    EXPECT_EQ(HealthOf(nearlyFull), 100);
    EXPECT_EQ(HealthOf(low), 80);
    // The one at 90 shows +10 and not the 30 asked for, and the full one shows nothing. Several
    // entities are involved, so the order is left open.
    EXPECT_THAT(Labels(GetWorld()), testing::UnorderedElementsAre("-10", "+10", "-50", "+30"));
}

TEST_F(HealthTest, ContentMayWriteTheStateThatAComponentStartsWith) {
    const Entity entity = Dummy(kZero, R"("_Health": {"maxValue": 150, "value": 0},
        "_ClipSize": {"value": 6, "currentValue": 2}, "_HealthRefill": {"value": 5, "delayToRefill": 2, "timer": 1})");
    EXPECT_EQ(HealthOf(entity), 150);  // A health starts full whatever content says.
    // No frame has run yet, so these are the values that the components were created with.
    EXPECT_EQ(entity.Get<ClipSize>().currentValue, 2);
    EXPECT_EQ(entity.Get<HealthRefill>().timer, 1);
}

TEST_F(HealthTest, EvenAnIgnoredHitPutsOffRegeneration) {
    const Entity entity = Dummy(kZero, R"("_HealthRefill": {"value": 5, "delayToRefill": 2})");
    Hit(entity, 50);
    RunSeconds(1.5f);
    entity.Add<Invulnerability>();
    Hit(entity, 50);
    // The numbers fit 5 health at about 3 s and 4 s after the last hit, the 2 s wait and then one
    // second for each step. Counted from the first hit, both steps would have come by now and
    // given 60, so 50 shows that the ignored hit started the wait again.
    RunSeconds(2.9f);
    EXPECT_EQ(HealthOf(entity), 50);
    // Now 4.2 s after the ignored hit, so two steps have been given: 50 + 5 + 5.
    RunSeconds(1.3f);
    EXPECT_EQ(HealthOf(entity), 60);
}

/// Gear is matched to its wearer through the object that it hangs on, whichever order the two came in.
TEST_F(HealthTest, AHitLightsTheGearOfTheOneHitAndOfNobodyElse) {
    Provide("lit",
            R"({"extends": "dummy", "components": {"SpriteRenderer": {}, "_RendererRef": {"instances": ["."]}}})");
    // The parent given here is only a placeholder: wear points it at the wearer once the gear
    // exists.
    Provide(
        "gear",
        R"({"components": {"KREntity": {}, "SpriteRenderer": {}, "_RendererRef": {"instances": ["."]}, "_StuffRef": {},
        "_ParentLink": {"Parent": "."}}})");
    const auto wear = [&](Entity wearer) {
        const Entity gear = Place("gear", kZero);
        gear.Get<ParentLink>().Parent = ObjectOf(wearer);
        return &ObjectOf(gear).Require<Renderer>().GetMaterial();
    };
    const Entity first = Place("lit", kZero);
    const Material* before = wear(first);
    const Entity second = Place("lit", {5, 0, 0});
    const Material* theirs = wear(second);
    // The first wearer gets a second piece after another wearer has come, so a match by order of
    // arrival would go wrong.
    const Material* after = wear(first);
    RunFrames();

    Hit(first, 10);
    Hit(second, 10);
    RunFrames(2);
    // Both wearers were hit, so all three pieces must glow.
    for (const Material* lit : {before, after, theirs}) EXPECT_GT(lit->emission.r, 0.3f);
    // Long enough for the glow to fade, or the other's gear would still be lit from the first
    // round.
    RunSeconds(0.5f);
    Hit(first, 10);
    RunFrames(2);
    EXPECT_GT(before->emission.r, 0.3f);
    EXPECT_GT(after->emission.r, 0.3f);
    EXPECT_EQ(theirs->emission, kBlack);
}

TEST_F(HealthTest, AHitShowsOnTheBarAndAsAGlowThatFades) {
    // One child serves as root, bar and text at once, which is enough to read all three.
    Provide("barred", R"({"extends": "dummy", "components": {"SpriteRenderer": {}, "_RendererRef": {"instances": ["."]},
        "_HealthBar": {"root": "Bar", "healthBar": "Bar", "healthText": "Bar"}},
        "children": {"Bar": {"components": {"SpriteRenderer": {}, "Text": {}}}}})");
    const Entity entity = Place("barred", kZero);
    const auto& bar = entity.Get<HealthBar>();
    const Material& skin = ObjectOf(entity).Require<Renderer>().GetMaterial();
    RunFrames();
    EXPECT_EQ(bar.healthText->GetText(), "100/100");

    Hit(entity, 99.7f);
    RunFrames(2);
    // 0.3 health is left. It shows as 1, so that somebody still alive does not read 0, while the
    // bar keeps the true share, 0.3 / 100 = 0.003.
    EXPECT_EQ(bar.healthText->GetText(), "1 / 100");
    EXPECT_NEAR(bar.healthBar->GetFloat(Material::kFillAmount), 0.003f, 1e-4f);
    EXPECT_GT(skin.emission.r, 0.3f);
    RunSeconds(0.5f);
    EXPECT_EQ(skin.emission, kBlack);

    auto& health = entity.Get<Health>();  // raised by a fraction, as gear does
    health.value = health.maxValue = 437.5f;
    Hit(entity, 0.2f);
    RunFrames(2);
    // 437.3 is rounded to 437, so small values alone are raised. The maximum keeps its fraction.
    EXPECT_EQ(bar.healthText->GetText(), "437 / 437.5");

    health.maxValue = 100;  // An overflowing bar is drawn as it is.
    health.value = 200;
    Hit(entity, 0.5f);
    RunFrames(2);
    // 199.5 is rounded to 200, and the fill is 199.5 / 100 = 1.995, not held at 1.
    EXPECT_EQ(bar.healthText->GetText(), "200 / 100");
    EXPECT_NEAR(bar.healthBar->GetFloat(Material::kFillAmount), 1.995f, 1e-4f);
}

TEST_F(HealthTest, AnEffectWhoseTargetIsGonePlaysWhereItWasAskedFor) {
    const VFXSpawnData heal{.vfxTag = KRTags::VFXs__Heal, .isSpecialPosition = true, .specialPosition = kForward};
    GetWorld().Create(SpawnVFXRequest{{Dummy({5, 0, 0}).Pack()}, {heal}, kZero});
    GetWorld().Create(SpawnVFXRequest{{}, {heal}, kUp});
    RunFrames();
    std::vector<Vec3> places;
    for (const Entity effect : GetWorld().Query<With<AutoDestroy, Spawned>>()) places.push_back(PositionOf(effect));
    // The first effect stands at its target plus the special offset, (5, 0, 0) + (0, 0, 1). The
    // second has no target, so it stands at the request's own position without the offset.
    EXPECT_THAT(places, testing::UnorderedElementsAre(Vec3(5, 0, 1), kUp));
}

TEST_F(HealthTest, SlowMotionComesBackByItselfButNotAfterACancel) {
    // Two loops of 0.2 s go down to 0.2 and back again, 0.4 s in all. Unscaled time keeps the
    // slowed clock from stretching its own effect.
    const Entity source =
        Dummy(kZero, R"("_SlowMo": {"duration": 0.2, "targetValue": 0.2, "loopCount": 2, "isUnscaledTime": true})");
    GetWorld().Create(SlowMoRequest{{source.Pack()}});
    RunSeconds(0.2f);
    EXPECT_LT(Time::Scale(), 0.3f);
    RunSeconds(0.3f);
    EXPECT_EQ(Time::Scale(), 1);

    GetWorld().Create(SlowMoRequest{{source.Pack()}});
    RunSeconds(0.2f);
    GetWorld().Create(SlowMoCancelRequest());
    RunSeconds(0.5f);
    // The cancel stops the change where it is, and the way back is not played.
    EXPECT_LT(Time::Scale(), 0.3f);
}

TEST_F(HealthTest, AnObjectsOwnSoundsFollowTheSwitchForSoundEffects) {
    Provide("humming", R"({"extends": "dummy", "components": {"_AudioObjectToggle": {"AudioHolder": "Hum"}},
        "children": {"Hum": {"components": {"AudioSource": {"loop": true}}}}})");
    // The switch acts on the object that holds the sound, so its active state tells whether it can
    // be heard.
    const SceneObject& hum = *Place("humming", kZero).Get<AudioObjectToggle>().AudioHolder;
    RunFrames();
    EXPECT_TRUE(hum.IsActive());
    Get<SettingsService>().SetSFXState(false);
    RunFrames();
    EXPECT_FALSE(hum.IsActive());
    Get<SettingsService>().SetSFXState(true);
    RunFrames();
    EXPECT_TRUE(hum.IsActive());
}

}  // namespace
}  // namespace game
