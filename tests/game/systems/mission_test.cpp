/*
 * Puts a mission under the control of a test: it runs the game's own graphs, builds objects from
 * JSON and broadcasts events, playing the frames that these need. EnterLevel and LoadYard both set
 * _level, under whose root PlaceObject builds, so one of them has to run before anything is
 * placed.
 */
#include "game/systems/mission_test.h"

#include "engine/core/list.h"
#include "engine/graph/graph_owner.h"
#include "game/model/battle/damage.h"
#include "game/services/meta/comrade_service.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace game {

void MissionTest::EnterLevel() {
    RunGraph("graphs/mission_start");
    _level = Scenes::Get().Active();
}

void MissionTest::LeaveLevel() { RunGraph("graphs/leave_level"); }

void MissionTest::RunGraph(std::string_view key) {
    // The doubled braces come out of fmt::format as single ones, and only the last pair of single
    // braces takes the key.
    SceneObject& flow =
        Build(fmt::format(R"({{"components": {{"GraphOwner": {{"graph": "{}"}}, "KRGraphOwnerView": {{}}}}}})", key));
    // The graph gets two frames to start, because the wait that follows ends as soon as IsStarted
    // is false.
    RunFrames(2);
    RunUntil([&] { return !flow.Require<GraphOwner>().IsStarted(); });
    flow.Destroy();
    RunFrames();
}

void MissionTest::FillDeck(const std::vector<KRComrade>& deck) {
    auto& comrades = Get<KRComradeService>();
    for (int slot = 0; slot < Count(deck); ++slot) {
        comrades.Unlock(deck[slot]);
        comrades.Equip(deck[slot], slot);
    }
}

void MissionTest::LoadYard() {
    Provide("scenes/yard", R"({
      "components": {"NavMeshSurface": {"layers": ["Ground"], "walkable": "Ground", "agentRadius": 1}},
      "children": {"Ground": {"layer": "Ground",
                              "components": {"BoxCollider": {"size": [100, 1, 100], "center": [0, -0.5, 0]}}}}})");
    _level = Scenes::Get().LoadNow("scenes/yard");
    RunFrames();
}

// The components are pasted in after KREntity and a comma, so they are JSON members without braces
// of their own.
Entity MissionTest::Place(std::string_view components, Vec3 position) {
    const SceneObject& object =
        PlaceObject(fmt::format(R"({{"position": [{}, {}, {}], "components": {{"KREntity": {{}}, {}}}}})", position.x,
                                position.y, position.z, components));
    return KREntityMappingService::GetEntity(object, GetWorld()).value();
}

SceneObject& MissionTest::PlaceObject(std::string_view json) {
    SceneObject& object = Build(json, Scenes::Get().RootOf(_level));
    Container().Inject(object, false);
    return object;
}

void MissionTest::Send(const KREvent& event) {
    Get<IKREventsService>().Broadcast(event);
    RunFrames();
}

void MissionTest::Kill(Entity victim) {
    auto& blow = GetWorld().NewEntity().Add<DamageRequest>();
    blow.TargetPackedEntity = victim.Pack();
    blow.Value = 1e6f;
}

// The condition is tested before each step, so one that already holds costs no frame.
void MissionTest::RunUntil(FunctionRef<bool()> condition, float seconds) {
    for (float played = 0; !condition(); played += kFrame) {
        if (played > seconds) Fail("Still waiting after {} seconds", seconds);
        RunFrames();
    }
}

KRLevelData& MissionTest::LevelData() {
    for (KRLevelContainer& record : Get<KRLevelDatabase>().levels) {
        if (KRLevel::FromContainer(record) == Levels().GetSelectedKRLevel()) return record.levelData;
    }
    Fail("No level is selected");
}

const int& MissionTest::Times(const KREvent& event) {
    // A deque keeps its elements in place when it grows at the end, so the listener and the caller
    // can both hold on to this one through later calls.
    int& times = _times.emplace_back();
    Get<IKREventsService>().AddListener(event, _listening, [&times] { ++times; });
    return times;
}

const MissionTest::Progress& MissionTest::ProgressOf(const KREvent& event) {
    Progress& heard = _progress.emplace_back();
    Get<IKREventsService>().AddListener<int, int>(
        event, _listening, [&heard](KREvent, int done, int total) { heard.emplace_back(done, total); });
    return heard;
}

}  // namespace game
