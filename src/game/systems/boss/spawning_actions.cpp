#include "engine/tween/tween.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/levels/level.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/waves/nearby_points.h"
#include "game/systems/waves/wave_spawner.h"

// What a boss phase sends at the squad: the enemies of a wave, from out of sight, and objects that keep the boss's
// loop points near the player filled.

namespace game {
namespace {

constexpr float kPlacementScaleTime = 0.3f;  // seconds, growing in and shrinking away

using BossWaves = Filter<With<WavesSpawnBossActionComponent>, Without<BossWaveDelayTimer>>;
using LoopSpawners = Filter<With<PointLoopSpawnBossActionComponent>, Without<LoopSpawnPointDelay>>;
using PhaseChanges = Filter<With<ChangeBossPhaseRequest>>;

}  // namespace

/// Passes over at most one used-up entry a run; an attempt that fails is made again in the next frame.
class WavesSpawnActionHandlerSystem final : public WaveSpawner {
    BossWaves _waves{*this};

    void Tick() override {
        for (Entity holder : _waves) {
            auto& action = holder.Get<WavesSpawnBossActionComponent>();
            if (!action.IsSpawning) continue;
            const auto& entries = action.WaveData.enemiesData;
            int& index = action.CurrentEnemyTypeIndex;
            if (index < std::ssize(entries) && action.CurrentEnemyTypeCountIndex >= entries[index].count) {
                ++index;
                action.CurrentEnemyTypeCountIndex = 0;
            }
            if (index >= std::ssize(entries)) {
                action.IsSpawning = false;
            } else if (TrySpawnEnemy(entries[index], Points::All)) {
                ++action.CurrentEnemyTypeCountIndex;
                holder.Add<BossWaveDelayTimer>().Timer = action.WaveData.enemiesSpawnDelay;
            }
        }
    }
};
KR_SYSTEM(WavesSpawnActionHandlerSystem);

/// The interval restarts whether or not anything was placed.
class BossLoopSpawnPointsHandlerSystem final : public GameSystem {
    LoopSpawners _spawners{*this};
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};
    Filter<With<BossLoopSpawnPoint, CanWork>> _freePoints{*this};

    void Tick() override {
        for (Entity holder : _spawners) {
            const auto& action = holder.Get<PointLoopSpawnBossActionComponent>();
            TryPlace(action.SpawnPrefab);
            holder.Add<LoopSpawnPointDelay>().Timer = action.SpawnDelay;
        }
    }

    void TryPlace(const KRPrefab& prefab) const {
        const auto player = _players.First();
        if (!player) return;
        NearbyPoints nearby(PositionOf(*player));
        for (Entity point : _freePoints) nearby.Consider(point);
        const auto point = nearby.PickRandom();
        if (point) Place(prefab, *point);
    }

    void Place(const KRPrefab& prefab, Entity point) const {
        const Entity placed = SpawnEntity(prefab, {.Position = PositionOf(point), .Rotation = kIdentity});
        placed.GetOrAdd<SpawnOwner>().OwnerPackedEntity = point.Pack();
        point.Get<BossLoopSpawnPoint>().SpawnedPackedEntity = placed.Pack();
        point.Delete<CanWork>();
        Tween::Scale(ObjectOf(placed), 1.0f, kPlacementScaleTime)
            .From(kZero)
            .Ease(Ease::OutCubic)
            .StopOnRelease(ObjectOf(placed));
    }
};
KR_SYSTEM(BossLoopSpawnPointsHandlerSystem);

/// A delay that the last phase left running is kept in place of the start delay.
class StartBossLoopSpawnHandlerSystem final : public GameSystem {
    PhaseChanges _changes{*this};
    LoopSpawners _spawners{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            for (Entity holder : _spawners) {
                holder.Add<LoopSpawnPointDelay>().Timer = holder.Get<PointLoopSpawnBossActionComponent>().StartDelay;
            }
        }
    }
};
KR_SYSTEM(StartBossLoopSpawnHandlerSystem);

/// A phase without a loop spawner takes back what the last one placed.
class ClearBossLoopSpawnPointsSystem final : public GameSystem {
    PhaseChanges _changes{*this};
    Filter<With<PointLoopSpawnBossActionComponent>> _spawners{*this};
    Filter<With<BossLoopSpawnPoint>, Without<CanWork>> _busyPoints{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            if (!_spawners.IsEmpty()) continue;
            for (Entity point : _busyPoints) Free(point);
        }
    }

    void Free(Entity point) const {
        auto& loopPoint = point.Get<BossLoopSpawnPoint>();
        const auto placed = Unpack(loopPoint.SpawnedPackedEntity);
        if (!placed) return;
        loopPoint.SpawnedPackedEntity = {};
        point.Add<CanWork>();
        Tween::Scale(ObjectOf(*placed), 0.0f, kPlacementScaleTime).Ease(Ease::InCubic).StopOnRelease(ObjectOf(*placed));
        placed->GetOrAdd<DestroySelfRequest>().Delay = kPlacementScaleTime;
    }
};
KR_SYSTEM(ClearBossLoopSpawnPointsSystem);

/// A delay that the last phase left running is kept in place of the wave's own.
class StartDelayBeforeSpawnActionHandlerSystem final : public GameSystem {
    PhaseChanges _changes{*this};
    BossWaves _waves{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            for (Entity holder : _waves) {
                holder.Add<BossWaveDelayTimer>().Timer = holder.Get<WavesSpawnBossActionComponent>().WaveData.delayTime;
            }
        }
    }
};
KR_SYSTEM(StartDelayBeforeSpawnActionHandlerSystem);

}  // namespace game
