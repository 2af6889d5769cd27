/*
 * Exercises dependency resolution, injection and the life cycle of views, and then the debug
 * output that exists only before a root wakes. Small services and a view record the calls they
 * get, so an expected string or count fixes which calls came and in what order. The first tests
 * drive a bare container by hand; the later ones start a root and run frames, in which views are
 * injected and finished.
 */
#include "korvane/core/debug.h"
#include "korvane/korvane_test.h"

namespace korvane {
namespace {

using test::ThrownBy;
using testing::ElementsAre;
using testing::HasSubstr;

struct IClock : IKRService, IKRApplicationPause {};

struct Watch : IClock, IKRUpdate {
    std::string calls;
    void Update() override { calls += 'u'; }
    void Pause(bool) override { calls += 'p'; }
};

struct Alarm : IKRService {
    KRInject<IClock> clock{*this};
    KRInject<Watch> watch{*this};
    int inits = 0;
    void Init() override { ++inits; }
};

struct Snooze : Alarm {};

struct Fuse : IKRService {
    void Init() override { Fail("blown"); }
};

struct Dial : KRView {
    std::string calls;
    bool broken = false;
    KR_FIELDS(broken);

    void PreInit() override { calls += "pre "; }
    void Init() override { broken ? Fail("broken") : void(calls += "init "); }
    void PostInit() override { calls += "post "; }
};

TEST(KRContainer, ResolutionAndTickListsGoByTheKeyNeverByTheClass) {
    KRContainer container;
    Watch& keyed = container.Create<IClock, Watch>();
    EXPECT_EQ(container.Resolve<IKRContainer>(), &container);
    EXPECT_EQ(container.Resolve<IKRApplicationPause>(), &keyed);
    EXPECT_EQ(container.Resolve<Watch>(), nullptr);
    EXPECT_EQ(container.Resolve<IKRUpdate>(), nullptr);

    const auto own = std::make_shared<Watch>();
    container.Bind(own);
    // The exact key wins over the Watch bound earlier, whose class also implements IKRUpdate. Yet
    // a binding under the bare interface puts the object in neither tick list, so its calls stay
    // empty, while the one under IClock hears the pause alone.
    Watch& bare = container.Create<IKRUpdate, Watch>();
    EXPECT_EQ(container.Resolve<IKRUpdate>(), &bare);
    container.Update();
    container.Pause(true);
    EXPECT_THAT((std::vector{keyed.calls, own->calls, bare.calls}), ElementsAre("p", "up", ""));
}

TEST(KRContainer, RefusesATakenKeyBeforeANullObject) {
    KRContainer container;
    EXPECT_THAT(ThrownBy([&] { container.Bind<IClock>(nullptr); }), HasSubstr("\"obj\""));
    EXPECT_THAT(ThrownBy([&] { container.Inject(nullptr); }), HasSubstr("\"targetObject\""));
    container.Create<IClock, Watch>();
    EXPECT_EQ(ThrownBy([&] { container.Bind<IClock>(nullptr); }),
              "Object of this type already exists in the dependency container");
}

TEST(KRContainer, EveryInjectionFillsMembersAnewAndLeavesUnboundOnesEmpty) {
    KRContainer container, empty;
    Alarm& alarm = container.Create<Alarm>();
    const Watch& watch = container.Create<IClock, Watch>();
    container.Inject();
    EXPECT_EQ(&*alarm.clock, &watch);
    EXPECT_EQ(ThrownBy([&] { alarm.watch->Update(); }), "No Watch has been injected");

    // A second container without bindings injects the same object: the clock found before is
    // cleared instead of kept, and Init runs a second time.
    empty.Inject(&alarm);
    EXPECT_FALSE(alarm.clock);
    EXPECT_EQ(alarm.inits, 2);
}

TEST(KRContainer, AFailingInitEndsThePassAndIsNamedInItsError) {
    KRContainer container;
    const Alarm& before = container.Create<Alarm>();
    container.Create<Fuse>();
    const Snooze& after = container.Create<Snooze>();
    EXPECT_EQ(ThrownBy([&] { container.Inject(); }), "Fuse: blown");
    EXPECT_EQ(before.inits, 1);
    EXPECT_EQ(after.inits, 0);
}

using KRViewTest = KorvaneTest;

TEST_F(KRViewTest, InjectsItselfOnlyWhenNobodyHasAndPostInitsAFrameLater) {
    Start();
    const Dial& alone = SceneObject::Create("alone").AddComponent<Dial>();
    const Dial& spawned = SceneObject::Create("spawned").AddComponent<Dial>();
    // This view gets its Init here, ahead of the frames; the one left alone injects itself in the
    // first frame. Neither gets a second Init.
    Container().Inject(spawned.GetObject(), false);
    RunFrames();
    EXPECT_EQ(alone.calls, "pre init ");
    RunFrames(2);
    EXPECT_EQ(alone.calls, "pre init post ");
    EXPECT_EQ(spawned.calls, "pre init post ");
}

TEST_F(KRViewTest, AFailingInitSparesTheOthersAndInactiveChildrenAreInjectedOnRequest) {
    Start();
    TypeRegistry::Get().Add<Dial>();
    SceneObject& root = Build(R"({"components": {"Dial": {"broken": true}},
                                  "children": {"hidden": {"active": false, "components": {"Dial": {}}}}})");
    const test::ExpectedErrors errors;
    // The first call reaches only the root and the second both objects, so the root fails twice.
    // The child, inactive since it was built, never had PreInit, and the root gets no PostInit
    // after its failed Init.
    Container().Inject(root, false);
    Container().Inject(root, true);
    RunFrames();
    EXPECT_EQ(root.Require<Dial>().calls, "pre ");
    EXPECT_EQ(root.Child(0).Require<Dial>().calls, "init post ");
    EXPECT_THAT(errors.Messages(), ElementsAre("Dial: broken", "Dial: broken"));
}

using KRDebugTest = KorvaneTest;

TEST_F(KRDebugTest, SpeaksAndDrawsOnlyUntilTheRootWakes) {
    const test::ExpectedErrors errors;
    Scope scope;
    int lines = 0;
    KRDebug::OnLine().Subscribe(scope, [&] { ++lines; });
    const KRDebug::Box box(kZero, {1, 2, 3});
    for (int pass = 0; pass < 2; ++pass) {
        KRDebug::LogError("{0} as it is");
        KRDebug::LogError("{0} and {0}", 7);
        KRDebug::DrawBoxCastBox(box, kUp, 1, kRed);
        if (pass == 0) Start();
    }
    EXPECT_THAT(errors.Messages(), ElementsAre("{0} as it is", "7 and 7"));
    // A box has 12 edges and 8 corners, so the sum matches both ends of the cast and the lines
    // joining them. It is reached in the first pass alone, for the second comes after Start.
    EXPECT_EQ(lines, 8 + 12 + 12);
    EXPECT_EQ(box.BackTopLeft(), Vec3(-1, 2, 3));
}

}  // namespace
}  // namespace korvane
