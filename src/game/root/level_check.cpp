#include "game/root/level_check.h"

#include <algorithm>

#include "engine/assets/asset.h"
#include "engine/assets/type_of.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/ids/tags.h"
#include "game/model/levels/level_database.h"
#include "game/model/player/player.h"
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

std::vector<std::string> FindLacks(const KRLevelData& level, const SceneObject& root) {
    const auto startMark = root.GetComponentInChildren<KRComponent<PlayerSpawnPoint>>();
    if (!startMark) return {"player spawn point"};
    const Vec3 start = startMark->GetObject().Position();
    std::vector<std::string> lacks;
    for (const std::string& objective : FindUnreachedObjectives(root, start)) {
        lacks.push_back(fmt::format("way from the spawn point to the objective {}", objective));
    }
    for (std::string& lack : FindWaveLacks(level, root, start)) lacks.push_back(std::move(lack));
    return lacks;
}

}  // namespace

void CheckLevels() {
    Scenes& scenes = Scenes::Get();
    std::vector<std::string> faults;
    for (const KRLevelContainer& record : LoadDatabase<KRLevelDatabase>("databases/levels").levels) {
        const ContentKey file = FileOf(record.levelData.scene);
        if (file.IsEmpty()) continue;
        SceneObject& root = *scenes.RootOf(scenes.LoadNow(file.key));
        for (const std::string& lack : FindLacks(record.levelData, root)) {
            faults.push_back(fmt::format("{}.json: the level '{}' has no {}", file.key, record.Name(), lack));
        }
        root.Destroy();
        scenes.DestroyDoomed();
    }
    if (!faults.empty()) throw ContentError(std::move(faults));
}

}  // namespace game
