/*
 * Finds the objectives of a level that cannot be walked to, by playing out the order in which its
 * zones would open. It opens every obstacle, shuts the restricted zones again, then opens each
 * zone whose keys can be reached until no more open. Only then does it test the path to each
 * objective. The obstacles in the scene itself carry the state from step to step, so the order of
 * the calls matters.
 */
#include "game/root/objective_reach.h"

#include <algorithm>

#include "engine/navigation/nav_mesh_obstacle.h"
#include "engine/navigation/navigation.h"
#include "game/model/boss/boss.h"
#include "game/model/objectives/level_items.h"
#include "game/model/objectives/loot.h"
#include "game/model/objectives/mission_items.h"
#include "korvane/ecs/authoring.h"
#include "korvane/tags/tag.h"

namespace game {
namespace {

// A zone that was shut and the tags that open it; all of them are needed, not just one.
struct Lock {
    Ref<SceneObject> zone;
    std::vector<KRTag> keys;
};

bool Reaches(Vec3 start, const SceneObject& target) {
    return Navigation::StatusOfPath(start, target.Position()) == PathStatus::Complete;
}

template <class Mark>
void AddMarked(const SceneObject& level, std::vector<Ref<SceneObject>>& objects) {
    for (const auto& mark : level.GetComponentsInChildren<KRComponent<Mark>>()) objects.emplace_back(mark->GetObject());
}

/// What a level is won or looted by, in the order of the scene.
std::vector<Ref<SceneObject>> ObjectivesOf(const SceneObject& level) {
    std::vector<Ref<SceneObject>> objectives;
    AddMarked<MissionItem>(level, objectives);
    AddMarked<SaveCiviliansZone>(level, objectives);
    AddMarked<EvacuationZone>(level, objectives);
    AddMarked<ActivateBossZone>(level, objectives);
    AddMarked<LootCase>(level, objectives);
    AddMarked<LevelItem>(level, objectives);
    return objectives;
}

void SetObstacles(const SceneObject& object, bool enabled) {
    for (const auto& obstacle : object.GetComponentsInChildren<NavMeshObstacle>()) obstacle->SetEnabled(enabled);
}

// Only switches obstacles on, so the rest of the level must have been opened before.
std::vector<Lock> CloseRestrictedZones(const SceneObject& level) {
    std::vector<Lock> locks;
    for (const auto& mark : level.GetComponentsInChildren<KRComponent<RequiredUnlockItemsData>>()) {
        // Unlock data on an object that is no RestrictedZone is passed over, and its obstacles
        // stay open.
        if (!mark->GetObject().GetComponent<KRComponent<RestrictedZone>>()) continue;
        SetObstacles(mark->GetObject(), true);
        locks.push_back({Ref(mark->GetObject()), mark->Value().RequiredItemsTags});
    }
    return locks;
}

/// The tags of the level items that can be picked up now.
std::vector<KRTag> ReachableKeys(const SceneObject& level, Vec3 start) {
    std::vector<KRTag> keys;
    for (const auto& mark : level.GetComponentsInChildren<KRComponent<LevelItem>>()) {
        const SceneObject& item = mark->GetObject();
        const auto tags = item.GetComponent<KRComponent<TagRef>>();
        if (tags && Reaches(start, item)) keys.insert(keys.end(), tags->Value().tags.begin(), tags->Value().tags.end());
    }
    return keys;
}

// A lock without keys passes for any set, so its zone opens in the first round.
bool Holds(const std::vector<KRTag>& keys, const Lock& lock) {
    return std::ranges::all_of(lock.keys, [&](const KRTag& key) { return std::ranges::find(keys, key) != keys.end(); });
}

/// Opens the zones one after another, as long as the keys that were reached open one more.
void OpenWhatKeysReach(const SceneObject& level, Vec3 start, std::vector<Lock> locks) {
    // Keys are gathered anew each round, because an opened zone can hold the next key. If key A
    // lies in the open and key B in the zone that A opens, round one opens A's zone, round two
    // finds B and opens B's zone, and round three opens nothing and ends the loop.
    for (bool opened = true; opened;) {
        const std::vector<KRTag> keys = ReachableKeys(level, start);
        // Locks that stay shut move to the front; the tail from here on is opened and then
        // dropped, so each zone opens once.
        const auto open =
            std::partition(locks.begin(), locks.end(), [&](const Lock& lock) { return !Holds(keys, lock); });
        opened = open != locks.end();
        for (auto lock = open; lock != locks.end(); ++lock) SetObstacles(*lock->zone, false);
        locks.erase(open, locks.end());
    }
}

}  // namespace

std::vector<Ref<SceneObject>> FindUnreachedObjectives(const SceneObject& level, Vec3 start) {
    SetObstacles(level, false);
    OpenWhatKeysReach(level, start, CloseRestrictedZones(level));
    std::vector<Ref<SceneObject>> unreached;
    for (const Ref<SceneObject>& objective : ObjectivesOf(level)) {
        if (!Reaches(start, *objective)) unreached.push_back(objective);
    }
    // Zones whose keys were never reached are still shut here, and would block the paths that the
    // caller asks for next.
    SetObstacles(level, false);
    return unreached;
}

}  // namespace game
