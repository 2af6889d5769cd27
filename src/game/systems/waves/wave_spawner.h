#pragma once

#include <optional>
#include <string>

#include "game/model/battle/death.h"
#include "game/model/player/player.h"
#include "game/model/waves/wave_data.h"
#include "game/model/waves/waves.h"
#include "game/services/level/enemy_service.h"
#include "game/systems/game_system.h"

namespace game {

/// The base of the systems that send enemies at the squad from out of its sight: the level's waves and a boss's.
class WaveSpawner : public GameSystem {
protected:
    /// Which of the level's enemy spawn points may be used.
    enum class Points { Usual, Final, All };

    /// False when there is nobody to go for, no such point, or no way from it to the player: try again later.
    bool TrySpawnEnemy(const SpawnEnemyData& entry, Points points) const;
    /// Empty when the kind can be sent in; else what content lacks, so that no attempt would ever succeed.
    std::string WhyUnspawnable(const KRTag& enemyTag) const;

private:
    Ref<SceneObject> GetTargetTransform() const;

    /// One of the hidden points near the target, or else the nearest of all.
    std::optional<Vec3> GetSpawnPointPosition(Points points, Vec3 target) const;

    bool LeadsToPlayer(Vec3 position) const;

    Filter<With<EnemySpawnPoint>> _spawnPoints{*this};
    Filter<With<WaveTarget, Spawned>> _targets{*this};
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};
    KRInject<EnemyService> _enemies{*this};
};

}  // namespace game
