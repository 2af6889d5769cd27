/*
 * Lets a bot win real missions with chosen comrades or gear and checks that their abilities take
 * effect on the way. Each test lists signs, which are named conditions on the world. Play prepares
 * a saved game, looks for the signs on each frame while the bot plays, and returns the names of
 * those it saw in the order in which they first showed. When a picture folder is set, it also
 * saves one picture per sign a moment later. A run that is not won fails the test, whatever it
 * saw.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>

#include "game/ids/comrades.h"
#include "game/ids/stuffs.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/healing.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/vfx.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "korvane/ecs/lifecycle.h"
#include "playtest/bot.h"
#include "playtest/saved_game.h"
#include "support/campaign.h"

namespace playtest {
namespace {

constexpr float kPatience = 20 * 60;         // seconds of play
constexpr const char* kMission = "Level 2";  // the first after the tutorial

/// Where the pictures go, when PLAYTEST_SHOTS names a folder.
std::optional<std::filesystem::path> PictureFolder() {
    // An unset variable means no pictures, and the plays are otherwise the same.
    const char* folder = std::getenv("PLAYTEST_SHOTS");
    if (!folder) return std::nullopt;
    std::filesystem::create_directories(folder);
    return folder;
}

/// What shows that an ability took effect, and how long after that its picture is taken.
struct Sign {
    // Also the key in the lists of seen and due signs and the name of the picture file, so it has
    // to be unique within a play.
    std::string name;
    // Asked on each frame until it first returns true, and not again after that.
    std::function<bool(World&)> shows;
    float delay = 0.2f;                ///< Seconds.
    std::function<void(World&)> then;  ///< What befalls the squad once it shows, if anything.
};

// One entity must have all the components at once, and Spawned as well, so pooled objects that
// wait for use do not count.
template <class... Components>
bool InPlay(World& world) {
    return !world.Query<With<Components..., Spawned>>().IsEmpty();
}

// Leaves out the zones that slow, so that an electric field is not taken for a fire.
template <class... Components>
bool InPlayWithout(World& world) {
    return !world.Query<With<Components..., Spawned>, Without<DecelerationZone>>().IsEmpty();
}

// The condition is a plain function pointer, so a lambda passed here cannot capture anything. It
// is tried on each spawned member with the comrade's identifier until one meets it.
bool Holds(World& world, const KRComrade& comrade, bool (*has)(Entity)) {
    for (Entity member : world.Query<With<ComradeRef, Spawned>>()) {
        if (member.Get<ComradeRef>().Comrade == comrade && has(member)) return true;
    }
    return false;
}

/// The real squad plays a whole mission while the signs of its comrades' abilities are looked for, each pictured once
/// when pictures are asked for.
class AbilitiesTest : public testing::Test {
protected:
    /// The signs that were seen.
    std::vector<std::string> Play(const std::vector<KRComrade>& deck, const std::vector<Sign>& signs,
                                  const std::vector<SavedGame::Worn>& gear = {}, const char* level = kMission) {
        const std::optional<std::filesystem::path> pictures = PictureFolder();
        // The levels before this one are won with the same deck, so that the saved game stands at
        // the mission to be played.
        _save.WinLevelsBefore(test::CampaignIndexOf(level), deck);
        _save.Wear(gear);
        std::vector<std::string> seen;
        _save.InMission([&](Robot& hands) {
            GameRun& run = hands.Run();
            std::map<std::string, int> due;  // frames left until the picture
            // The watcher refers to the locals above it, which are declared first and so outlive
            // it. It stays in scope until the bot has finished.
            const auto watch = run.WatchFrames([&] {
                World& world = run.GetWorld();
                for (const Sign& sign : signs) {
                    if (std::ranges::count(seen, sign.name) || !sign.shows(world)) continue;
                    // The sign is marked as seen before its consequence runs, so a consequence
                    // happens once even if the condition goes on holding.
                    seen.push_back(sign.name);
                    due[sign.name] = run.FramesIn(sign.delay);
                    if (sign.then) sign.then(world);
                }
                for (auto& [name, frames] : due) {
                    // With 3 frames due, the count goes to 2 in the same pass, then to 1, 0 and
                    // -1, so the picture is taken three frames after the sign. At -1 the first
                    // comparison fails, so there is no second picture. Without a folder the count
                    // does not move at all.
                    if (pictures && frames >= 0 && --frames < 0) run.SavePicture(*pictures / (name + ".png"));
                }
            });
            // Checked inside the mission, so a loss or a run out of patience is reported even when
            // all the signs were seen.
            EXPECT_EQ(Bot(hands).Play(kPatience), MissionOutcome::Won);
        });
        return seen;
    }

private:
    SavedGame _save;
};

TEST_F(AbilitiesTest, HeavyShotShieldBombsAndFireShowInAMission) {
    const std::vector<Sign> signs = {
        {"heavy_shot",
         [](World& world) {
             // The shot has been fired once the cooldown is there and the override is gone; the
             // cooldown alone is not taken as the sign.
             return Holds(world, KRComrades::Deadeye, [](Entity deadeye) {
                 return deadeye.Has<HeavyShootCooldown>() && !deadeye.Has<ProjectileOverride>();
             });
         },
         0.05f},
        {"shield", [](World& world) { return InPlay<ShieldActivated, Player>(world); }, 0.3f},
        {"bombing", InPlay<DelayedDamage>, 0.5f},
        {"bombing_blast",
         [](World& world) {
             // Other things in a mission may explode too, so an explosion counts only while Fuse's
             // own timer stands more than a second below its full delay.
             return InPlay<Explosion>(world) && Holds(world, KRComrades::Fuse, [](Entity fuse) {
                        const auto* timer = fuse.TryGet<BombingDelayTimer>();
                        // Fuse has no timer at some moments, so the pointer is tested before it is
                        // read.
                        return timer && timer->Timer < fuse.Get<BombingAbilityData>().DelayTime - 1;
                    });
         },
         0.05f},
        {"molotov", InPlayWithout<DamageOnStay>, 0.6f},
    };
    // The order is left open here, since it depends on how the fight goes.
    EXPECT_THAT(Play({KRComrades::Deadeye, KRComrades::Bulwark, KRComrades::Fuse, KRComrades::Ember}, signs),
                testing::UnorderedElementsAre("heavy_shot", "shield", "bombing", "bombing_blast", "molotov"));
}

TEST_F(AbilitiesTest, ElectricFieldMedicalDropQuakeAndDroneShowInAMission) {
    const std::vector<Sign> signs = {
        {"electric_bomb", InPlay<DecelerationZone>, 0.6f},
        {"medical_drop", InPlay<MedicalDevice>, 2.5f},
        {"earthquake",
         [](World& world) {
             // The quake is recognised by the cooldown on its owner, not by an object of its own.
             return Holds(world, KRComrades::Tremor,
                          [](Entity tremor) { return tremor.Has<EarthquakeCooldownTimer>(); });
         },
         0.1f},
        {"drone", [](World& world) { return InPlay<Assistant, AttackTarget>(world); }, 0.3f},
    };
    EXPECT_THAT(Play({KRComrades::Volt, KRComrades::Doc, KRComrades::Tremor, KRComrades::Tinker}, signs),
                testing::UnorderedElementsAre("electric_bomb", "medical_drop", "earthquake", "drone"));
}

TEST_F(AbilitiesTest, BladeRushAndInvulnerabilityShowInAMission) {
    const std::vector<Sign> signs = {
        {"boomerang", InPlay<BounceMovement>, 0.15f},
        {"rush",
         [](World& world) {
             // Asks for the target and the invulnerability together. The strike below asks for the
             // target to be gone, so the two signs cannot come from the same moment of one
             // comrade.
             return Holds(world, KRComrades::Cleaver, [](Entity cleaver) {
                 return cleaver.Has<FreshmeatTarget>() && cleaver.Has<Invulnerability>();
             });
         },
         0.3f},
        {"rush_strike",
         [](World& world) {
             return Holds(world, KRComrades::Cleaver, [](Entity cleaver) {
                 // The attack timer alone would not do: the preparation must be over as well.
                 return cleaver.Has<FreshmeatAttackTimer>() && !cleaver.Has<FreshmeatPreparationTimer>() &&
                        !cleaver.Has<FreshmeatTarget>();
             });
         },
         0.05f},
        {"invulnerability",
         [](World& world) {
             // Cleaver is invulnerable during his rush, so the check is tied to Blitz. The attack
             // target limits it to moments when he is fighting.
             return Holds(world, KRComrades::Blitz,
                          [](Entity blitz) { return blitz.Has<Invulnerability>() && blitz.Has<AttackTarget>(); });
         },
         0.2f},
    };
    EXPECT_THAT(Play({KRComrades::Ricochet, KRComrades::Cleaver, KRComrades::Blitz}, signs),
                testing::UnorderedElementsAre("boomerang", "rush", "rush_strike", "invulnerability"));
}

/// Takes all the comrade's health and more, so that no regeneration brings him back.
void StrikeDown(World& world, const KRComrade& comrade) {
    for (Entity member : world.Query<With<ComradeRef, Spawned>>()) {
        auto* health = member.TryGet<Health>();
        // With a maximum of 100 the value becomes -100, so more than a full bar would have to be
        // regained before it rose above zero.
        if (health && member.Get<ComradeRef>().Comrade == comrade) health->value = -health->maxValue;
    }
}

TEST_F(AbilitiesTest, ADroneFallsInFlamesWithItsHolder) {
    // The first sign sets off the second: as soon as the drone is out, its consequence strikes
    // Tinker down. Play still expects the mission to be won after that.
    const std::vector<Sign> signs = {
        {"drone_out", InPlay<Assistant, Init>, 0.3f, [](World& world) { StrikeDown(world, KRComrades::Tinker); }},
        {"drone_falls",
         [](World& world) {
             // Needed because the query below is also empty before a drone has ever appeared, and
             // the sign would show too early.
             const bool isTinkerDown =
                 Holds(world, KRComrades::Tinker, [](Entity tinker) { return tinker.Has<Die>(); });
             // True when no spawned drone is left without Die, which covers a drone that has
             // already gone.
             return isTinkerDown && world.Query<With<Assistant, Spawned>, Without<Die>>().IsEmpty();
         },
         0.1f},
    };
    // Here the order matters, as the fall has to follow the drone's appearance.
    EXPECT_THAT(Play({KRComrades::Tinker, KRComrades::Rookie}, signs),
                testing::ElementsAre("drone_out", "drone_falls"));
}

constexpr float kBombSeconds = 3;                      // to defuse a bomb, as its template has it
constexpr const char* kBombMission = "Bomb Tutorial";  // the first with bombs to defuse

/// A bomb that takes less time to defuse than its template says.
bool QuickerToDefuse(World& world) {
    for (Entity bomb : world.Query<With<Bomb, Pickup, Spawned>>()) {
        // The comparison is strict, so a bomb that keeps its template's time is no sign.
        if (bomb.Get<Pickup>().Time < kBombSeconds) return true;
    }
    return false;
}

/// A rare piece of gear whose ability shows in play: on the enemies that the weapon hits, while it lasts, or on the
/// mission's objectives.
struct WornAbility {
    // The first three fields are given for each piece; the level falls back to the usual mission
    // unless the ability needs another.
    KRStuff piece;
    std::string effect;
    bool (*shows)(World&);
    const char* level = kMission;
};

// GoogleTest finds this by the type's namespace and prints the effect's name for the parameter in
// place of its raw bytes.
void PrintTo(const WornAbility& worn, std::ostream* out) { *out << worn.effect; }

class WornAbilityTest : public AbilitiesTest, public testing::WithParamInterface<WornAbility> {};

TEST_P(WornAbilityTest, ShowsInAMissionWhereItMatters) {
    const WornAbility& worn = GetParam();
    const std::vector<SavedGame::Worn> gear = {{.piece = {worn.piece, Rarity::Rare}, .level = 0}};
    // The deck is Rookie alone, so no other comrade's ability is there to cause the effect. The
    // sign has no consequence, and its name doubles as that of the picture.
    EXPECT_THAT(Play({KRComrades::Rookie}, {{worn.effect, worn.shows, 0.3f}}, gear, worn.level),
                testing::ElementsAre(worn.effect));
}

// The trousers bring their own level, because their effect shows on bombs and so needs a mission
// that has some.
INSTANTIATE_TEST_SUITE_P(
    Gear, WornAbilityTest,
    testing::Values(WornAbility{KRStuffs::Weapons__Machine_Gun, "burning", InPlay<ArsonEffect>},
                    WornAbility{KRStuffs::Weapons__Auto_Shotgun, "bleeding", InPlay<BleedingEffect>},
                    WornAbility{KRStuffs::Weapons__Shotgun, "slowed", InPlay<SlowdownEffect>},
                    WornAbility{KRStuffs::Trousers__Patrol_Trousers, "steady_hands", QuickerToDefuse, kBombMission}));

}  // namespace
}  // namespace playtest
