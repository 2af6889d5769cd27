#pragma once

#include "engine/core/enum.h"
#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/ecs/trackable_timer.h"

namespace game {

KR_ENUM(WaveStateType, Delay, Preparation, Spawn, Clear);

/// Where the usual waves, or the final wave, have got to. It advances only beside CanWork.
struct WavesProgression {
    bool IsFinalWave = false;
    int CurrentEnemyTypeIndex = 0;  ///< Into the wave's list of enemies.
    int CurrentEnemySpawnedCountForEnemyType = 0;
    int TotalSpawnCountPerWave = 0;  ///< The kills that end the final wave.
    int LeftOutCount = 0;            ///< Enemies of the wave that could never be sent in, and are not waited for.
    game::WaveStateType WaveStateType = game::WaveStateType::Delay;
};

struct TrackableWaveTimer : ITrackableTimer {};

/// The current state has started its timer, so a missing timer means that the state is over.
struct TimerStarted {};

struct StartFinalWaveRequest : IKREcsRequest {};
struct HideSaveZoneRequest : IKREcsRequest {};

/// An enemy that came with a wave.
struct WaveUnit : IKRPoolRemove {};

/// A member of the squad, whom waves go for.
struct WaveTarget {};

/// Where the enemies of waves appear.
struct EnemySpawnPoint {};

/// Keeps an EnemySpawnPoint for the final wave.
struct FinalSpawnPoint {};

struct FinalWaveObstacle {
    Ref<engine::NavMeshObstacle> NavMeshObstacle;
    Ref<engine::Collider> Collider;
    KR_FIELDS(NavMeshObstacle, Collider);
};

}  // namespace game
