#include "game/root/level_check.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/asset.h"
#include "engine/assets/content_files.h"
#include "engine/assets/type_of.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/ids/tags.h"
#include "game/model/battle/targeting.h"
#include "game/model/enemies/enemy_database.h"
#include "game/model/levels/level_database.h"
#include "game/model/objectives/loot.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/model/waves/waves.h"
#include "game/root/objective_reach.h"
#include "korvane/ecs/authoring.h"
#include "korvane/scenes/scenes_database.h"

namespace game {
namespace {

template <class Database>
const Database& LoadDatabase(const std::string& key) {
    return dynamic_cast<const Database&>(*Assets::Get().Load<KRDatabase>(key));
}

ContentKey FileOf(const KRScene& scene) {
    for (const KRScenesGroupContainer& group : LoadDatabase<KRScenesDatabase>("databases/scenes").groups) {
        for (const KRSceneContainer& record : group.scenes) {
            if (KRScene::FromContainer(record) == scene) return record.scene;
        }
    }
    return {};
}

bool IsBossLevel(const KRLevelData& level) {
    return std::ranges::any_of(level.modifiers,
                               [](const auto& modify) { return modify->ModifyTag() == KRTags::Level_Modify__Boss; });
}

bool HasWayIn(const SceneObject& root, Vec3 start, bool isFinal) {
    return std::ranges::any_of(root.GetComponentsInChildren<KRComponent<EnemySpawnPoint>>(), [&](const auto& mark) {
        const SceneObject& point = mark->GetObject();
        return static_cast<bool>(point.GetComponent<KRComponent<FinalSpawnPoint>>()) == isFinal &&
               Navigation::StatusOfPath(point.Position(), start) == PathStatus::Complete;
    });
}

/// Doors and walls that the squad can break count as open.
std::vector<std::string> FindWaveLacks(const KRLevelData& level, const SceneObject& root, Vec3 start) {
    if (IsBossLevel(level)) return {};
    std::vector<std::string> lacks;
    if (level.usualWaves.empty()) lacks.emplace_back("usual wave");
    if (level.finalWave.enemiesData.empty()) lacks.emplace_back("final wave");
    if (!HasWayIn(root, start, false)) lacks.emplace_back("enemy spawn point from which the player can be reached");
    if (!HasWayIn(root, start, true)) lacks.emplace_back("final spawn point from which the player can be reached");
    return lacks;
}

/// The points where enemies are placed or sent in from which they could never walk to the squad: an enemy there stands
/// still, perhaps where no shot reaches it, and a wave that waits for it never ends.
std::vector<Ref<SceneObject>> FindStrandedEnemyPoints(const SceneObject& root, Vec3 start) {
    constexpr float kOffFloor = 2;  // metres from the walkable floor that a spawned enemy may be set down
    std::vector<Ref<SceneObject>> points;
    for (const auto& mark : root.GetComponentsInChildren<KRComponent<SpawnPoint>>())
        points.emplace_back(mark->GetObject());
    for (const auto& mark : root.GetComponentsInChildren<KRComponent<EnemySpawnPoint>>()) {
        points.emplace_back(mark->GetObject());
    }
    std::erase_if(points, [&](const Ref<SceneObject>& point) {
        const auto ground = Navigation::NearestPoint(point->Position(), kOffFloor);
        return ground && Navigation::StatusOfPath(*ground, start) == PathStatus::Complete;
    });
    return points;
}

/// The loot cases of each kind that the campaign's map announces for a level and that its map does not place: a
/// count such as "0/2" that no play can complete.
std::vector<std::string> FindCaseMismatches(const KRLevelData& level, const SceneObject& root) {
    std::vector<std::string> mismatches;
    const auto cases = root.GetComponentsInChildren<KRComponent<LootCase>>(Inactive::Include);
    for (const ItemData& reward : level.rewards) {
        if (!reward.ItemTag.IsSet() || !reward.ItemTag.Name().starts_with("LootCases/")) continue;
        const auto placed = std::ranges::count_if(cases, [&](const auto& mark) {
            const auto tags = mark->GetObject().template GetComponent<KRComponent<TagRef>>();
            return tags && !tags->Value().tags.empty() && tags->Value().tags.front() == reward.ItemTag;
        });
        if (placed == reward.Value) continue;
        mismatches.push_back(fmt::format("announces {} loot cases '{}' (its 'cases'), and its map places {}",
                                         reward.Value, reward.ItemTag.Name(), placed));
    }
    return mismatches;
}

/// What the enemy that a spawn point puts down pays when it falls: the bounty of its record at the point's level.
int BountyOf(const SpawnPoint& point, const EnemyLevel* level) {
    for (const EnemyData& enemy : LoadDatabase<EnemyDatabase>("databases/enemies").enemyData) {
        if (!(enemy.prefab == point.prefab)) continue;
        // As a spawned enemy takes it: a point counts from 1, and one past the table stands at its last level.
        const int asked = level ? level->value : 0;
        const int index = asked < 1 ? 0 : std::min(asked, enemy.levelsCount) - 1;
        for (const auto& parameter : enemy.parameters) {
            if (parameter->ParameterTag() == KRTags::Parameters__Cash_Drop_Count) {
                return static_cast<int>(parameter->Get(index));
            }
        }
    }
    return 0;
}

/// The cash that the levels map announces for a level is the bounty on the enemies its map posts, each once: the
/// guards and the boss. The waves pay on top of it, and so do the pickups, whose count is left to chance.
std::optional<std::string> FindCashMismatch(const KRLevelData& level, const SceneObject& root) {
    const auto announced = std::ranges::find(level.rewards, KRTags::Items__Cash, &ItemData::ItemTag);
    if (announced == level.rewards.end()) return std::nullopt;
    int bounty = 0;
    for (const auto& mark : root.GetComponentsInChildren<KRComponent<SpawnPoint>>(Inactive::Include)) {
        const SceneObject& point = mark->GetObject();
        if (!point.GetComponent<KRComponent<SpawnPointOneTime>>()) continue;
        const auto level = point.GetComponent<KRComponent<EnemyLevel>>();
        bounty += BountyOf(mark->Value(), level ? &level->Value() : nullptr);
    }
    if (announced->Value == bounty) return std::nullopt;
    return fmt::format("announces {} cash (its 'cash'), and the enemies that its map posts pay {}", announced->Value,
                       bounty);
}

/// "databases/levels.json:32", where the record of the level is written.
std::string RecordPlace(const std::string& name) {
    const Json database = ContentFiles::Get().Read("databases/levels");
    const Json* records = database.IsObject() ? database.Find("levels") : nullptr;
    if (!records || !records->IsArray()) return database.Place();
    for (const Json& record : records->Items()) {
        const Json* own = record.IsObject() ? record.Find("name") : nullptr;
        if (own && own->IsString() && own->AsString() == name) return record.Place();
    }
    return database.Place();
}

/// The rows of a level's map, to tell where an object stands on it.
class MapRows {
public:
    explicit MapRows(const std::string& sceneKey) {
        const Json scene = ContentFiles::Get().Read(sceneKey);
        const Json* components = scene.IsObject() ? scene.Find("components") : nullptr;
        const Json* plan = components && components->IsObject() ? components->Find("LevelPlan") : nullptr;
        const Json* map = plan && plan->IsObject() ? plan->Find("map") : nullptr;
        if (map && map->IsArray()) _rows = map->Items();
    }

    /// "scenes/levels/level_41.json:12" and "'level_41/Hostage' in row 5, column 14 of the map", or else the scene
    /// file and the object's position.
    std::pair<std::string, std::string> Describe(const SceneObject& object, const std::string& sceneKey) const {
        const Vec3 position = object.Position();
        if (!_rows.empty()) {
            const auto width = static_cast<float>(_rows.front().AsString().size() - 1);
            const auto height = static_cast<float>(_rows.size() - 1);
            // A tile of 10 metres is 4 characters wide and 2 rows high; the middle of the map is the origin.
            const int column = static_cast<int>(std::lround(position.x * 0.4f + width / 2));
            const int row = static_cast<int>(std::lround(height / 2 - position.z * 0.2f));
            if (row >= 0 && row < std::ssize(_rows) && column >= 0 && column <= width) {
                return {_rows[row].Place(),
                        fmt::format("'{}' in row {}, column {} of the map", object.Path(), row + 1, column + 1)};
            }
        }
        return {sceneKey + ".json", fmt::format("'{}' at ({:.0f}, {:.0f})", object.Path(), position.x, position.z)};
    }

private:
    std::vector<Json> _rows;
};

/// What a level lacks, each with the place to mend it.
struct Lack {
    std::string place;
    std::string what;
};

std::vector<Lack> FindLacks(const KRLevelData& level, const SceneObject& root, const std::string& sceneKey) {
    const std::string file = sceneKey + ".json";
    const auto startMark = root.GetComponentInChildren<KRComponent<PlayerSpawnPoint>>();
    if (!startMark) return {{file, "player spawn point"}};
    const Vec3 start = startMark->GetObject().Position();
    const MapRows map(sceneKey);
    std::vector<Lack> lacks;
    for (const Ref<SceneObject>& objective : FindUnreachedObjectives(root, start)) {
        auto [place, described] = map.Describe(*objective, sceneKey);
        lacks.push_back({std::move(place), "way from the spawn point to the objective " + described});
    }
    for (const Ref<SceneObject>& point : FindStrandedEnemyPoints(root, start)) {
        auto [place, described] = map.Describe(*point, sceneKey);
        lacks.push_back({std::move(place), "way to the squad from the enemy point " + described +
                                               " (on no walkable floor, or walled in by props)"});
    }
    for (std::string& lack : FindWaveLacks(level, root, start)) lacks.push_back({file, std::move(lack)});
    return lacks;
}

}  // namespace

void CheckLevels() {
    Scenes& scenes = Scenes::Get();
    std::vector<std::string> faults;
    for (const KRLevelContainer& record : LoadDatabase<KRLevelDatabase>("databases/levels").levels) {
        const ContentKey file = FileOf(record.levelData.scene);
        if (file.IsEmpty()) continue;
        const SceneHandle scene = scenes.LoadNow(file.key);
        SceneObject& root = *scenes.RootOf(scene);
        for (const auto& [place, lack] : FindLacks(record.levelData, root, file.key)) {
            faults.push_back(fmt::format("{}: the level '{}' has no {}", place, record.Name(), lack));
        }
        for (const std::string& mismatch : FindCaseMismatches(record.levelData, root)) {
            faults.push_back(fmt::format("{}: the level '{}' {}", RecordPlace(record.Name()), record.Name(), mismatch));
        }
        if (const auto mismatch = FindCashMismatch(record.levelData, root)) {
            faults.push_back(
                fmt::format("{}: the level '{}' {}", RecordPlace(record.Name()), record.Name(), *mismatch));
        }
        scenes.UnloadNow(scene);  // The game's own scenes start after it.
    }
    if (!faults.empty()) throw ContentError(std::move(faults));
}

}  // namespace game
