#pragma once

#include <deque>
#include <vector>

#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "game/ids/events.h"
#include "game/model/levels/level_database.h"
#include "game/services/level/level_service.h"
#include "korvane/ecs/lifecycle.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/events/events_service.h"
#include "support/campaign.h"

namespace game {

/// A test of a mission, on a real level or on what the test places.
class MissionTest : public GameTest {
protected:
    /// The flow's own steps, for the selected level.
    void EnterLevel();
    void LeaveLevel();

    /// Unlocks those comrades and gives them the first slots.
    static void FillDeck(const std::vector<KRComrade>& deck);

    /// An empty level: 100 by 100 metres of walkable ground round the origin.
    void LoadYard();

    /// An entity in the loaded level, from the JSON of its components.
    Entity Place(std::string_view components, Vec3 position = kZero);
    /// Any object, from its whole JSON.
    SceneObject& PlaceObject(std::string_view json);

    /// Broadcasts, and runs the frame in which the systems hear it.
    void Send(const KREvent& event);
    /// Deals a mortal blow, which lands in the next frame.
    static void Kill(Entity victim);

    /// Fails the test when it has not come true within that much play.
    void RunUntil(FunctionRef<bool()> condition, float seconds = 30);

    static IKRLevelService& Levels() { return Get<IKRLevelService>(); }
    /// A level of the campaign by its name, wherever the sequence has it.
    static void SelectLevel(std::string_view name) { Levels().SelectLevelIndex(test::CampaignIndexOf(name)); }
    /// The selected level's, to be changed before its mission starts.
    static KRLevelData& LevelData();

    template <class... Components>
    static EntitySet All() {
        return GetWorld().Query<With<Components...>>();
    }

    template <class... Components>
    static int CountOf() {
        return All<Components...>().Count();
    }

    template <class... Components>
    static Entity The() {
        EXPECT_EQ(CountOf<Components...>(), 1);
        return All<Components...>().First().value();
    }

    /// How often the event is broadcast from now on.
    const int& Times(const KREvent& event);

    using Progress = std::vector<std::pair<int, int>>;
    /// The payloads from now on, of an event that tells how many of how many.
    const Progress& ProgressOf(const KREvent& event);

private:
    void RunGraph(std::string_view key);

    SceneHandle _level;
    Scope _listening;
    std::deque<int> _times;
    std::deque<Progress> _progress;
};

}  // namespace game
