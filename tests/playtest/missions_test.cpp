#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/targeting.h"
#include "game/model/objectives/level_items.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/temporary_item_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/bot.h"
#include "playtest/saved_game.h"
#include "support/campaign.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;  // seconds of play
constexpr float kBombAlarm = 240;     // seconds that the bomb tutorial gives
constexpr float kAlarmGrace = 10;     // seconds of the mission's start and the alarm's last moment

constexpr int kFirstMissions = 9;
constexpr const char* kFenceLevel = "Level 9";               // whose hostage room laser fences guard
constexpr const char* kBosses[] = {"Bruiser", "Cardsharp"};  // not played here
constexpr int kExtrasOpenAfter = 24;                         // levels won before both extra levels are played
constexpr int kLevelsForAComradeUpgrade = 3;
constexpr float kFirstLook = 6;                    // seconds into a mission, once the squad has landed
constexpr Habits kPlayer{.watchesAdverts = true};  // for a heal when low
#ifdef __SANITIZE_ADDRESS__
constexpr unsigned kSeeds = 1;  // Under the sanitizers, which run each mission several times slower.
#else
constexpr unsigned kSeeds = 3;
#endif

/// A mission of the campaign, by its level's place in the sequence, or an extra level by its place among those, with
/// a seed.
struct Play {
    unsigned seed = 1;
    int level = 0;
    std::optional<int> extra;
};

void PrintTo(const Play& play, std::ostream* out) {
    *out << (play.extra ? "extra level " : "level ") << play.extra.value_or(play.level) << ", seed " << play.seed;
}

std::vector<Play> FirstMissions() {
    std::vector<Play> plays;
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        for (int level = 0; level < kFirstMissions; ++level) plays.push_back({.seed = seed, .level = level});
    }
    return plays;
}

/// What a player who merges and upgrades what the missions give would wear before a later level: a full set, rarer
/// and higher every ten levels from the fifteenth.
std::vector<SavedGame::Worn> GearBefore(int level) {
    const auto rarity = static_cast<Rarity>(std::min((level + 5) / 10, static_cast<int>(Rarity::Legendary)));
    const int upgrades = level / 2;
    std::vector<SavedGame::Worn> gear;
    for (const KRStuff stuff :
         {KRStuffs::Weapons__Assault_Rifle, KRStuffs::Helmet__Riot_Helmet, KRStuffs::Body_Armor__Riot_Vest,
          KRStuffs::Trousers__Riot_Trousers, KRStuffs::Boots__Riot_Boots, KRStuffs::Accessory__Field_Radio}) {
        gear.push_back({.piece = {stuff, rarity}, .level = upgrades});
    }
    return gear;
}

/// Those after the first boss, and the extra levels.
std::vector<Play> LaterMissions() {
    std::vector<Play> plays;
    std::vector<int> bosses;
    for (const char* boss : kBosses) bosses.push_back(test::CampaignIndexOf(boss));
    for (unsigned seed = 1; seed <= kSeeds; ++seed) {
        for (int level = bosses[0] + 1; level < test::CampaignLength(); ++level) {
            if (!std::ranges::count(bosses, level)) plays.push_back({.seed = seed, .level = level});
        }
        for (int extra = 0; extra < 2; ++extra) {
            plays.push_back({.seed = seed, .level = kExtrasOpenAfter, .extra = extra});
        }
    }
    return plays;
}

/// The bot on whole missions of the real game, each from a save that has won the levels before it.
class MissionsTest : public testing::TestWithParam<Play> {
protected:
    /// With the comrades that those levels brought and who stay in the squad.
    void WinLevelsBefore(int count) const { _save.WinLevelsBefore(count); }
    void Wear(const std::vector<SavedGame::Worn>& gear) const { _save.Wear(gear); }
    void Train(int upgrades) const { _save.Train(upgrades); }

    template <class Play>
    void InMission(Play play, const Entering& how = {}) const {
        _save.InMission(play, how);
    }

private:
    SavedGame _save{GetParam().seed};
};

TEST_P(MissionsTest, TheBotFreesTheHostagesBehindADoorAWallAndAKeyCard) {
    WinLevelsBefore(test::CampaignIndexOf("Level 2"));
    InMission([](Robot& hands) {
        EXPECT_EQ(Bot(hands, kPlayer).Play(kPatience), MissionOutcome::Won);
        EXPECT_GT(GameRun::Get<TemporaryItemService>().GetCount(KRTags::Items__Cash), 0);
        const auto keyRing = hands.Run().GetWorld().Query<With<CollectedItemsData>>().First();
        ASSERT_TRUE(keyRing);
        EXPECT_TRUE(keyRing->Get<CollectedItemsData>().Items.Contains(KRTags::Items__KeyCard));
    });
}

TEST_P(MissionsTest, StandingStillLosesTheBombMissionToTheAlarm) {
    WinLevelsBefore(test::CampaignIndexOf("Bomb Tutorial"));
    InMission([](Robot& hands) {
        hands.Wait(kBombAlarm + kAlarmGrace);
        EXPECT_EQ(hands.Run().Outcome(), MissionOutcome::AlarmExpired);
    });
}

/// Where PLAYTEST_SHOTS names a folder, the picture of that name in it.
std::optional<std::filesystem::path> PictureOf(std::string_view name) {
    const char* folder = std::getenv("PLAYTEST_SHOTS");
    if (!folder) return std::nullopt;
    std::filesystem::create_directories(folder);
    return std::filesystem::path(folder) / fmt::format("{}.png", name);
}

/// Whether the body lies within the beams of a fence, which reach 3.2 metres to either side with a thickness of 0.7.
bool IsInAFence(World& world, Entity body) {
    constexpr float kReach = 3.2f + 0.7f, kThickness = 0.7f + 1;  // metres, with the body's own girth
    for (Entity fence : world.Query<With<KillOtherOnContact, TransformRef>>()) {
        const Vec3 local = ObjectOf(fence).InverseTransformPoint(PositionOf(body));
        if (std::abs(local.x) < kReach && std::abs(local.z) < kThickness) return true;
    }
    return false;
}

bool IsNearAFence(World& world, Entity body) {
    constexpr float kNear = 9;  // metres
    for (Entity fence : world.Query<With<KillOtherOnContact, TransformRef>>()) {
        if (glm::distance(PositionOf(fence), PositionOf(body)) < kNear) return true;
    }
    return false;
}

/// The fighters who walk into the fences at the hostage room's doors fall there at once, while the squad walks through
/// them unharmed.
TEST_P(MissionsTest, TheLaserFenceKillsTheFightersWhoCrossIt) {
    WinLevelsBefore(test::CampaignIndexOf(kFenceLevel));
    InMission([](Robot& hands) {
        GameRun& run = hands.Run();
        std::set<int> living, killed;  // fighters' ids
        int pictureDue = -1;
        bool hasSeenAFence = false;
        const auto watch = run.WatchFrames([&] {
            World& world = run.GetWorld();
            const auto player = world.Query<With<Player, TransformRef>>().First();
            if (const auto picture = PictureOf("laser_fence_ahead"); picture && player && !hasSeenAFence) {
                hasSeenAFence = IsNearAFence(world, *player);
                if (hasSeenAFence) run.SavePicture(*picture);
            }
            for (Entity fighter : world.Query<With<Enemy, MeleeWeaponLink, Health, Spawned>>()) {
                const bool isDead = fighter.Has<Die>();
                if (isDead && living.contains(fighter.Id()) && IsInAFence(world, fighter)) killed.insert(fighter.Id());
                if (isDead)
                    living.erase(fighter.Id());
                else
                    living.insert(fighter.Id());
            }
            if (!killed.empty() && pictureDue < 0) pictureDue = run.FramesIn(0.1f);
            if (const auto picture = PictureOf("laser_fence"); picture && pictureDue >= 0 && --pictureDue == 0) {
                run.SavePicture(*picture);
            }
        });
        EXPECT_EQ(Bot(hands, kPlayer).Play(kPatience), MissionOutcome::Won);
        EXPECT_THAT(killed, testing::Not(testing::IsEmpty()));
    });
}

/// Each of the first missions, from hostages to bombs and bio-bombs, can be won without upgrading the squad, by a
/// player who watches an advert for a heal when low.
class FirstMissionsTest : public MissionsTest {};

TEST_P(FirstMissionsTest, TheBotWinsEachOfThem) {
    WinLevelsBefore(GetParam().level);
    InMission([](Robot& hands) { EXPECT_EQ(Bot(hands, kPlayer).Play(kPatience), MissionOutcome::Won); });
}

/// Each later mission can be won by the squad that the levels before it brought. With PLAYTEST_SHOTS naming a folder,
/// a picture of its start is kept there.
class LaterMissionsTest : public MissionsTest {};

TEST_P(LaterMissionsTest, TheBotWinsEachOfThem) {
    const Play play = GetParam();
    WinLevelsBefore(play.level);
    Wear(GearBefore(play.level));
    Train(play.level / kLevelsForAComradeUpgrade);
    const Entering how{.extra = play.extra};
    InMission(
        [&](Robot& hands) {
            GameRun& run = hands.Run();
            const char* folder = std::getenv("PLAYTEST_SHOTS");
            if (folder) std::filesystem::create_directories(folder);
            const KRLevel level = GameRun::Get<IKRLevelService>().GetSelectedKRLevel();
            const auto picture =
                std::filesystem::path(folder ? folder : "") / fmt::format("{}-seed{}.png", level.Name(), play.seed);
            int frames = folder ? run.FramesIn(kFirstLook) : -1;
            const auto watch = run.WatchFrames([&] {
                if (frames >= 0 && --frames < 0) run.SavePicture(picture);
            });
            EXPECT_EQ(Bot(hands, kPlayer).Play(kPatience), MissionOutcome::Won);
        },
        how);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MissionsTest, testing::Values(Play{.seed = 1}, Play{.seed = 2}, Play{.seed = 3}));
INSTANTIATE_TEST_SUITE_P(Levels, FirstMissionsTest, testing::ValuesIn(FirstMissions()));
INSTANTIATE_TEST_SUITE_P(Levels, LaterMissionsTest, testing::ValuesIn(LaterMissions()));

}  // namespace
}  // namespace playtest
