#include <benchmark/benchmark.h>

#include "allocations.h"

#include "engine/assets/content_files.h"
#include "engine/device/screen.h"
#include "engine/engine.h"
#include "engine/graph/graph_owner.h"
#include "engine/navigation/navigation.h"
#include "engine/render/offscreen_painter.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tree_builder.h"
#include "game/ids/comrades.h"
#include "game/ids/tags.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/patrol.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/waves/waves.h"
#include "game/root/game_types.h"
#include "game/services/level/enemy_service.h"
#include "game/services/level/level_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/services/meta/comrade_service.h"
#include "korvane/core/context_root.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/ecs/worlds_service.h"

namespace game {
namespace {

constexpr float kFrame = 1.0f / 60;             // seconds
constexpr float kStartUp = 10;                  // seconds of frames, in which the services load
constexpr float kSkirmish = 3;                  // seconds, in which the two sides meet
constexpr float kUnkillable = 1e9f;             // health, so that the fight lasts for every iteration
constexpr int kFindingDetail = 60;              // frames
constexpr float kNearest = 12, kFarthest = 24;  // metres from the player
constexpr float kSearch = 8;                    // metres round a place on the ring, for the ground
/// Measured at every size and in every run, so that they compare: the fight changes as it goes.
constexpr int kMeasuredFrames = 300;

/// The kamikaze is left out: it blows itself up, and the fight would shrink from one iteration to the next.
const KRTag kKinds[] = {KRTags::Enemies__melee_01,    KRTags::Enemies__melee_02, KRTags::Enemies__range_01,
                        KRTags::Enemies__range_02,    KRTags::Enemies__range_03, KRTags::Enemies__range_04,
                        KRTags::Enemies__grenadier_01};
const KRComrade kDeck[] = {KRComrades::Rookie, KRComrades::Buckshot, KRComrades::Doc, KRComrades::Fuse};

void Play(Engine& engine, float seconds) {
    for (float played = 0; played < seconds; played += kFrame) engine.RunFrame(kFrame);
}

World& TheWorld() { return *KRContextRoot::Container().Require<IKRWorldsService>().Default(); }

/// The flow's own way into the selected level, with the squad of the deck.
void EnterLevel(Engine& engine) {
    ContentFiles::Get().Provide("bench/flow", R"({"components": {"GraphOwner": {"graph": "graphs/mission_start"},
                                                                 "KRGraphOwnerView": {}}})");
    SceneObject& flow = TreeBuilder::Place(TreeBuilder::FromFile("bench/flow"), nullptr);
    KRContextRoot::Container().Inject(flow, false);
    do {
        engine.RunFrame(kFrame);
    } while (flow.Require<GraphOwner>().IsStarted());
    flow.Destroy();
}

/// Enemies of every kind on a ring round the player, sent at it as a wave would.
void SurroundPlayer(int count) {
    World& world = TheWorld();
    const Vec3 center = PositionOf(world.Query<With<Player, Character, Spawned>>().First().value());
    auto& enemies = KRContextRoot::Container().Require<EnemyService>();
    auto& pools = KRContextRoot::Container().Require<IKRPoolsService>();
    for (int index = 0; index < count; ++index) {
        const float angle = 6.2831853f * static_cast<float>(index) / static_cast<float>(count);
        const Vec3 way(std::cos(angle), 0, std::sin(angle));
        auto ground = Navigation::NearestPoint(center + way * (index % 2 == 0 ? kNearest : kFarthest), kSearch);
        if (!ground) ground = Navigation::NearestPoint(center + way * kNearest, kSearch);
        if (!ground) continue;
        const Entity enemy =
            SpawnEntity(pools, world, enemies.GetEnemyPrefab(kKinds[index % std::size(kKinds)]), {.Position = ground});
        enemy.Add<SpawnedEvent>();
        enemy.GetOrAdd<WaveUnit>();
        enemy.GetOrAdd<ChasePlayer>();
    }
}

void MakeEveryoneUnkillable() {
    for (Entity character : TheWorld().Query<With<Character, Health, Spawned>>()) {
        character.Get<Health>().value = kUnkillable;
    }
}

/// A squad of five on the level at `levelIndex` of the campaign, fighting `enemies` who cannot die.
void StartBattle(Engine& engine, int levelIndex, int enemies) {
    RegisterGame();
    Scenes::Get().RootOf(Scenes::Get().LoadNow("scenes/context"))->Find("Flow")->SetActive(false);
    Play(engine, kStartUp);
    auto& comrades = KRContextRoot::Container().Require<KRComradeService>();
    for (int slot = 0; slot < static_cast<int>(std::size(kDeck)); ++slot) {
        comrades.Unlock(kDeck[slot]);
        comrades.Equip(kDeck[slot], slot);
    }
    KRContextRoot::Container().Require<IKRLevelService>().SelectLevelIndex(levelIndex);
    EnterLevel(engine);
    SurroundPlayer(enemies);
    engine.RunFrame(kFrame);
    MakeEveryoneUnkillable();
    Play(engine, kSkirmish);
}

void CountFighters(benchmark::State& state) {
    state.counters["enemies"] = static_cast<double>(TheWorld().Query<With<Enemy, Character, Spawned>>().Count());
    state.counters["engaged"] = static_cast<double>(TheWorld().Query<With<Character, AttackTarget, Spawned>>().Count());
}

/// One whole frame of the real game on the first level, without drawing, while a squad of five fights.
void Battle(benchmark::State& state) {
    Engine engine({.contentFolder = DefaultContentFolder()});
    StartBattle(engine, 0, static_cast<int>(state.range(0)));
    {
        const bench::AllocationCounter allocations(state);
        for (auto _ : state) engine.RunFrame(kFrame);
    }
    CountFighters(state);
}
BENCHMARK(Battle)
    ->Name("Game/Battle")
    ->Arg(40)
    ->Arg(160)
    ->Arg(320)
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMillisecond);

/// The same with drawing, on whatever the offscreen driver offers (with no graphics card, the software rasteriser),
/// until the pixels have been read back. Arguments: the level's index in the campaign, the enemies, and the
/// screen's width and height in pixels. With a budget, as in a window, the world under the interface gives up detail
/// while frames take longer; with none, it is always drawn at the screen's size with smooth edges.
void DrawBattle(benchmark::State& state, float budget) {
    OffscreenPainter painter;
    painter.Detail().SetBudget(budget);
    Engine engine({.contentFolder = DefaultContentFolder()});
    Screen::SetSize(static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
    StartBattle(engine, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The driver compiles its shaders in the first frame, and a budget takes some frames to find its detail.
    for (int frame = 0; frame < (budget > 0 ? kFindingDetail : 1); ++frame) {
        engine.RunFrame(kFrame);
        painter.Shoot();
    }
    for (auto _ : state) {
        engine.RunFrame(kFrame);
        benchmark::DoNotOptimize(painter.Shoot());
    }
    CountFighters(state);
    state.counters["draw_calls"] = painter.Stats().drawCalls;
    state.counters["triangles"] = painter.Stats().triangles;
    state.counters["detail_level"] = painter.Detail().Level();
    state.counters["frames"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
}

void DrawnBattle(benchmark::State& state) { DrawBattle(state, Painter::kFrameBudget); }
void DrawnBattleFullDetail(benchmark::State& state) { DrawBattle(state, 0); }

/// The busiest levels at the sizes of phones held upright, of a tablet and of a desktop; the first level to compare.
void DrawnBattleSizes(benchmark::internal::Benchmark* benchmark) {
    for (const int level : {0, 28, 37}) benchmark->Args({level, 40, 540, 960});
    for (const int level : {28, 37}) {
        for (const auto& [width, height] : {std::pair(1080, 1920), std::pair(1536, 2048), std::pair(1920, 1080)}) {
            benchmark->Args({level, 40, width, height});
        }
    }
}
BENCHMARK(DrawnBattleFullDetail)
    ->Name("Game/DrawnBattleFullDetail")
    ->Apply(DrawnBattleSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(DrawnBattle)->Name("Game/DrawnBattle")->Apply(DrawnBattleSizes)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
