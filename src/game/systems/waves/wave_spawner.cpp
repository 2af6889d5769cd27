/*
 * Finds a place for one enemy and creates it there. A random target is drawn first, then a spawn
 * point near it that the camera does not see, then walkable ground close to that point. A point
 * without a full path to the player is turned down. All these checks come before the enemy is
 * created, so an attempt that returns false leaves nothing behind.
 */
#include "game/systems/waves/wave_spawner.h"

#include <algorithm>

#include "engine/navigation/navigation.h"
#include "game/model/battle/targeting.h"
#include "game/model/movement/patrol.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/random_service.h"
#include "game/systems/camera/main_camera.h"
#include "game/systems/waves/nearby_points.h"

namespace game {
namespace {

constexpr float kMeshSearchRadius = 10;  // metres
constexpr float kViewApexOffset = 3;     // metres ahead of the camera
constexpr int kSidePlanes = 4;

/// Seen from a little ahead of the camera, which leaves out a rim of the screen. Without a camera nothing is hidden.
bool PositionInCameraView(Ref<Camera> camera, Vec3 position) {
    if (!camera) return true;
    const Vec3 apex = camera->GetObject().Position() + camera->GetObject().Forward() * kViewApexOffset;
    const Ray sight(apex, position - apex);
    const Frustum view = camera->FrustumPlanes();
    // The ray goes on past the point, so the direction is what is tested: one that stays between
    // the four sides never meets them. With sides at 45 degrees, a point 10 metres ahead and 8
    // aside is in the camera's view, but from the apex it is 7 ahead and 8 aside, so it counts as
    // hidden.
    return std::none_of(view.begin(), view.begin() + kSidePlanes,
                        [&](const Plane& side) { return side.Raycast(sight).has_value(); });
}

}  // namespace

bool WaveSpawner::TrySpawnEnemy(const SpawnEnemyData& entry, Points points) const {
    const Ref<SceneObject> target = GetTargetTransform();
    const auto point = target ? GetSpawnPointPosition(points, target->Position()) : std::nullopt;
    const auto ground = point ? Navigation::NearestPoint(*point, kMeshSearchRadius) : std::nullopt;
    if (!ground || !LeadsToPlayer(*point)) return false;

    const Entity enemy = SpawnEntity(_enemies->GetEnemyPrefab(entry.enemyTag), {.Position = ground});
    enemy.Add<SpawnedEvent>();
    enemy.GetOrAdd<WaveUnit>();
    enemy.GetOrAdd<ChasePlayer>();
    enemy.GetOrAdd<EnemyLevel>().value = entry.enemyLevel;
    return true;
}

std::string WaveSpawner::WhyUnspawnable(const KRTag& enemyTag) const {
    if (!_enemies->HasEnemy(enemyTag)) return "it has no record in databases/enemies.json";
    if (!_enemies->GetEnemyPrefab(enemyTag).IsSet()) return "its record in databases/enemies.json names no prefab";
    return "";
}

Ref<SceneObject> WaveSpawner::GetTargetTransform() const {
    if (_targets.IsEmpty()) return nullptr;
    // Counts down to the drawn target: a 2 skips two and returns the third. The check for an empty
    // filter comes first, as the range would otherwise end at -1.
    int toSkip = RandomService::Range(0, _targets.Count() - 1);
    for (Entity target : _targets) {
        if (toSkip-- == 0) return ObjectOf(target);
    }
    return nullptr;
}

std::optional<Vec3> WaveSpawner::GetSpawnPointPosition(Points points, Vec3 target) const {
    const Ref<Camera> camera = FindMainCamera(GetWorld());
    NearbyPoints hidden(target);
    std::optional<Vec3> nearest;
    for (Entity point : _spawnPoints) {
        if (points != Points::All && point.Has<FinalSpawnPoint>() != (points == Points::Final)) continue;
        const Vec3 position = PositionOf(point);
        if (!PositionInCameraView(camera, position)) hidden.Consider(point);
        // Kept for points in view as well, so that there is something to fall back on when none is
        // hidden.
        if (!nearest || Distance(position, target) < Distance(*nearest, target)) nearest = position;
    }
    const auto picked = hidden.PickRandom();
    return picked ? PositionOf(*picked) : nearest;
}

// The path is checked when there is exactly one living player. With none or several, any point
// will do.
bool WaveSpawner::LeadsToPlayer(Vec3 position) const {
    return _players.Count() != 1 ||
           Navigation::StatusOfPath(position, PositionOf(*_players.First())) == PathStatus::Complete;
}

}  // namespace game
