/*
 * Checks how scene objects, templates and scenes come to life, run and end, mostly by comparing
 * the exact order of handler calls. Content is JSON, either registered under a key or built on the
 * spot, and the `Probe` components in it append "name.handler " to one shared string while the
 * engine runs frames. A test builds something, steps the engine, then takes the string and
 * compares it. Taking it also empties it, so a comparison covers just what happened since the last
 * one, and a bare `Trace()` discards the setup.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/core/wait.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::ThrownBy;
using testing::ElementsAre;
using testing::HasSubstr;

// A global, since the engine creates the probes from JSON and nothing hands them a place to write.
std::string trace;

/// Writes each handler's call into the trace, and does what `acts` names when it comes to `on`.
struct Probe : Component {
    std::string on;
    std::string acts;
    Ref<Probe> partner;
    KR_FIELDS(on, acts, Optional(partner));

    void Note(const std::string& handler) {
        // Recording comes before acting, so calls that `acts` sets off land after the handler that
        // caused them.
        trace += fmt::format("{}.{} ", GetObject().Name(), handler);
        if (handler != on) return;
        if (acts == "throw") Fail("thrown");
        if (acts == "hide") GetObject().SetActive(false);
        // The task is not awaited here; the coroutine carries on by itself and writes "resumed" in
        // the next frame.
        if (acts == "wait") NoteNextFrame();
    }
    Task<> NoteNextFrame() {
        co_await NextFrame();
        Note("resumed");
    }

    void OnWake() override { Note("wake"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstRun() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    // The child count shows that a parent hears of its end while its children are still attached:
    // "a.destroy1" comes before "b.destroy0".
    void OnDestroy() override { Note(fmt::format("destroy{}", GetObject().ChildCount())); }
};

class SceneTest : public test::EngineTest {
protected:
    SceneTest() {
        TypeRegistry::Get().Add<Probe>();
        Provide("probe", R"({"components": {"Probe": {}}})");
        Provide("pair", R"({"extends": "probe", "name": "a", "children": {"b": {"extends": "probe"}}})");
        // Probes also write while an engine shuts down, so an earlier test in the same process can
        // leave text behind.
        trace.clear();
    }

    static std::string Trace() { return std::exchange(trace, {}); }
    // The frame lasts exactly one fixed step, so these traces show at most one "fixed" per probe
    // and frame.
    void Step() { RunFrames(1, Time::kFixedStep); }
};

TEST_F(SceneTest, AllWakeBeforeAnyRunsAndFirstRunPrecedesTheOtherHandlers) {
    Scenes::Get().LoadNow("pair");
    EXPECT_EQ(Trace(), "a.wake a.enable b.wake b.enable ");
    Step();
    // No "fixed" here: fixed steps lead a frame, as the next trace shows, and a probe gets none
    // before its OnFirstRun.
    EXPECT_EQ(Trace(), "a.first b.first a.update b.update a.late b.late ");
    Step();
    EXPECT_EQ(Trace(), "a.fixed b.fixed a.update b.update a.late b.late ");
}

TEST_F(SceneTest, AnErrorEndsOneHandlerAndTheNextFrameIsNeverThisOne) {
    const test::ExpectedErrors errors;
    Build(R"({"name": "a", "components": {"Probe": {"on": "update", "acts": "throw"},
                                          "Probe#2": {"on": "first", "acts": "wait"}}})");
    Step();
    // Both probes sit on "a". The first throws in its update, yet the second still updates and the
    // first still gets its late update.
    EXPECT_THAT(Trace(), testing::EndsWith("a.update a.update a.late a.late "));
    EXPECT_THAT(errors.Messages(), ElementsAre("Probe: thrown"));
    Step();
    // The wait began during the first frame and ends in the second, after the updates and before
    // the late updates.
    EXPECT_THAT(Trace(), HasSubstr("a.update a.resumed a.late"));
}

TEST_F(SceneTest, InactiveObjectsNeitherWakeNorRunButAreToldOfTheirEnd) {
    // Hiding the object from within OnWake cuts its activation short: "a" is not enabled, and "b"
    // below it does not even wake.
    SceneObject& root = Build(R"({"extends": "pair", "components": {"Probe": {"on": "wake", "acts": "hide"}}})");
    Step();
    EXPECT_EQ(Trace(), "a.wake ");

    const Ref<SceneObject> child = root.Child(0);
    root.Destroy();
    // Destroy() leaves the objects valid until a frame has run; the destroy handlers are called
    // and the references turn false during the next Step().
    EXPECT_TRUE(child);
    Step();
    EXPECT_EQ(Trace(), "a.destroy1 b.destroy0 ");
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, EnableAndDisableAreSynchronousAndNeverDoubleTheUpdates) {
    SceneObject& root = Build(R"({"extends": "pair"})");
    Step();
    Trace();
    root.Require<Probe>().SetEnabled(false);
    root.SetActive(false);
    root.SetActive(true);
    // The probe on "a" is already disabled when its object is hidden and shown again, so just "b"
    // reacts to those two calls.
    EXPECT_EQ(Trace(), "a.disable b.disable b.enable ");
    Step();
    EXPECT_EQ(Trace(), "b.fixed b.update b.late ");
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndKeepsWhatPointsOutside) {
    Provide("twins", R"({"components": {"Probe": {"partner": "#b"}},
                         "children": {"box": {"children": {"b": {"components": {"Probe": {"partner": "@probe"}}}}}}})");
    const SceneObject& original = Templates::Get().LoadNow("twins");
    EXPECT_EQ(Trace(), "");

    SceneObject& copy = Instantiate(original, {1, 2, 3}, kIdentity);
    const Ref<Probe> inner = copy.Require<Probe>().partner;
    // "#b" pointed at the template's own child, so the copy's partner must be the copy's "box/b"
    // and not the template's.
    EXPECT_EQ(&inner->GetObject(), copy.Find("box/b").Get());
    // "@probe" names another template, which is not part of what is copied, so the copy still
    // refers to that template itself.
    EXPECT_EQ(&inner->partner->GetObject(), Templates::Get().Find("probe").Get());
    EXPECT_EQ(inner->GetObject().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(Trace(), "twins.wake twins.enable b.wake b.enable ");
}

TEST_F(SceneTest, ATemplateLoadsInALaterFrameNeverWakesAndIsKeptUntilReleased) {
    Templates& templates = Templates::Get();
    EXPECT_TRUE(Templates::IsValid("pair"));
    EXPECT_FALSE(Templates::IsValid("nothing"));
    const Task<Ref<SceneObject>> loading = templates.Load("pair");
    EXPECT_FALSE(loading.IsDone());
    EXPECT_FALSE(templates.Find("pair"));

    Step();
    ASSERT_TRUE(loading.IsDone());
    const Ref<SceneObject> pair = loading.Result();
    EXPECT_EQ(templates.Find("pair"), pair);
    EXPECT_EQ(&templates.LoadNow("pair"), pair.Get());
    EXPECT_EQ(Trace(), "");

    const Ref<SceneObject> copy = Instantiate(*pair);
    templates.Release("pair");
    templates.Release("pair");
    // Release ends the template at once, without a frame, and a second release does no harm. The
    // copy made before lives on.
    EXPECT_FALSE(pair);
    EXPECT_FALSE(templates.Find("pair"));
    Step();
    EXPECT_TRUE(copy);
    EXPECT_EQ(Trace(), "a.wake a.enable b.wake b.enable a.first b.first a.update b.update a.late b.late ");
}

TEST_F(SceneTest, BadObjectsAreRefusedWithTheirPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Prob": {}}})", "built.json:1: there is no component 'Prob'"},
        {R"({"components": {"Probe": {"partner": "x"}}})", "built.json:1: there is no object 'x'"},
        {R"({"components": {"Probe": {"partner": "x"}}, "children": {"x": {}}})", "'x' has no Probe ('partner')"},
        {R"({"components": {"Probe": {"partner": "@built"}}})", "'built' refers to itself"},
        {R"({"layer": "Sky"})", "built.json:1: there is no layer 'Sky'"},
        {R"({"children": {"x": {"place": [0, 0, 0]}}})", "built.json:1: an object has no field 'place'"},
    };
    for (const auto& [json, fault] : cases) {
        // An ordinary reference for the lambda to capture: before C++20 a structured binding could
        // not be captured, and some compilers kept refusing it.
        const auto& text = json;
        EXPECT_THAT(ThrownBy([&] { Build(text); }), HasSubstr(fault));
    }
    // Objects are refused before any handler runs, so a bad one leaves no half-woken probes.
    EXPECT_EQ(Trace(), "");
}

TEST_F(SceneTest, QueriesGoDepthFirstAndSkipInactiveChildrenOnRequest) {
    SceneObject& root =
        Build(R"({"children": {"a": {"extends": "pair", "active": false}, "c": {"extends": "probe"}}})");
    EXPECT_EQ(root.GetComponentInChildren<Probe>()->GetObject().Name(), "c");
    // Depth first gives "a", its child "b", then "c", so index 1 is "b". Without Inactive::Include
    // the whole branch under "a" is passed over, and "c" is found first.
    EXPECT_EQ(root.GetComponentsInChildren<Probe>(Inactive::Include)[1]->GetObject().Name(), "b");
    EXPECT_TRUE(SceneObject::Create("leaf", root.Find("c")).GetComponentInParent<Probe>());
    EXPECT_EQ(ThrownBy([&] { root.Require<Probe>(); }), "'built' has no Probe");
}

TEST_F(SceneTest, ReparentingKeepsTheWorldPoseUnlessAskedAndRefusesLoopsAndNaN) {
    SceneObject& parent = Build(R"({"position": [10, 0, 0], "rotation": [0, 90, 0], "scale": 2})");
    SceneObject& child = Build(R"({"position": [12, 0, 0]})");
    child.SetParent(parent);
    // The child is 2 units along world X from the parent. A yaw of 90 degrees makes that the
    // parent's forward axis, and its scale of 2 halves the distance, giving (0, 0, 1).
    EXPECT_LT(Distance(child.LocalPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_LT(Distance(child.Forward(), kForward), 1e-5f);
    EXPECT_EQ(child.WorldScale(), kOne);

    parent.SetPosition({0, 5, 0});
    EXPECT_LT(Distance(child.Position(), {2, 5, 0}), 1e-5f);
    EXPECT_LT(Distance(child.InverseTransformPoint(child.TransformPoint({1, 2, 3})), {1, 2, 3}), 1e-5f);
    EXPECT_THROW(parent.SetParent(child), Error);
    EXPECT_THROW(child.SetPosition(Vec3(NAN)), Error);

    child.SetParent(nullptr, Keep::LocalPose);
    // With Keep::LocalPose the local numbers stay and the world position changes: (0, 0, 1) is now
    // measured from the world's origin.
    EXPECT_LT(Distance(child.Position(), {0, 0, 1}), 1e-5f);
}

TEST_F(SceneTest, ScenesLoadTwiceUnloadByHandleAndSpareWhatWasMadeAtRunTime) {
    Scenes& scenes = Scenes::Get();
    const Task<SceneHandle> first = scenes.Load("pair");
    const Task<SceneHandle> second = scenes.Load("pair");
    EXPECT_FALSE(first.IsDone());
    Step();
    EXPECT_EQ(scenes.FindByKey("pair"), first.Result());
    const Ref<SceneObject> loose = SceneObject::Create("loose");
    // Created under the first scene's root, so it goes with that scene, while "loose" has no such
    // parent and stays.
    const Ref<SceneObject> held = SceneObject::Create("held", scenes.RootOf(first.Result()));

    const Task<> unload = scenes.Unload(first.Result());
    // Unloading the same handle again before the first request is through must also finish rather
    // than wait forever.
    const Task<> again = scenes.Unload(first.Result());
    RunFrames(2);
    EXPECT_TRUE(unload.IsDone() && again.IsDone());
    EXPECT_TRUE(loose);
    EXPECT_FALSE(held);
    EXPECT_EQ(scenes.Active(), second.Result());
}

TEST_F(SceneTest, FrameTimeIsCappedAndScaleZeroStopsOnlyFixedSteps) {
    Build(R"({"extends": "probe", "name": "a"})");
    Step();
    Trace();
    RunFrames(1, 3);
    // The 3-second frame counts as 0.1 seconds, which gives five fixed steps instead of a long
    // burst of them.
    EXPECT_EQ(Trace(), "a.fixed a.fixed a.fixed a.fixed a.fixed a.update a.late ");
    EXPECT_EQ(Time::Delta(), 0.1f);

    RunFrames(4);
    EXPECT_EQ(Time::SmoothDelta(), Time::Delta());
    Time::SetScale(0);
    Trace();
    RunFrames(1, 0.1f);
    EXPECT_EQ(Trace(), "a.update a.late ");
    EXPECT_EQ(Time::UnscaledDelta(), 0.1f);
}

TEST_F(SceneTest, ShutdownRunsDestroyHandlersAndLeavesNothingForTheNextRun) {
    const Ref<SceneObject> object = Build(R"({"extends": "probe", "name": "a"})");
    const int id = object->Id();
    PerRun<std::string>() = "old";
    Trace();
    // Replacing the engine ends the old run first, which is what calls the handlers below.
    _engine.emplace(DefaultSettings());

    EXPECT_EQ(Trace(), "a.disable a.destroy0 ");
    EXPECT_FALSE(object);
    // Ids are counted from the start again in a new run, so the first object gets the same id as
    // before.
    EXPECT_EQ(SceneObject::Create("a").Id(), id);
    EXPECT_EQ(PerRun<std::string>(), "");
}

}  // namespace
}  // namespace engine
