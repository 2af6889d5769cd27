/*
 * Checks the scenes service by the words that its signals and callbacks leave in the shared notes.
 * The constructor subscribes a word to each of the four signals, and OnLoaded and OnUnloaded add
 * theirs between them, so one string comparison pins the whole order. Loads and unloads finish
 * over later frames, so a test makes its request, runs frames and then takes the notes.
 */
#include "korvane/services_test.h"

namespace korvane {
namespace {

class KRScenesTest : public ServicesTest {
protected:
    static constexpr int kEnoughFrames = 4;

    KRScenesTest() {
        Scenes::Get().LoadNow("korvane/cellar");  // Stands for the scene that the game starts in.
        Note(_scenes.OnSceneLoad, "load");
        Note(_scenes.OnSceneLoaded, "loaded");
        Note(_scenes.OnSceneUnload, "unload");
        Note(_scenes.OnSceneUnloaded, "unloaded");
    }

    // The callback is bound to the listener scope like the signal notes, so ending that scope
    // silences it as well.
    Callback<SceneHandle> OnLoaded() {
        return {_listener, [this](SceneHandle scene) { _notes += Scenes::Get().KeyOf(scene) + ' '; }};
    }
    Callback<> OnUnloaded() {
        return {_listener, [this] { _notes += "gone "; }};
    }
};

TEST_F(KRScenesTest, ALoadStartsInsideItsCallAndCallsBackBeforeItsLastSignal) {
    _scenes.LoadScene(kYard, false, OnLoaded());
    EXPECT_EQ(TakeNotes(), "load ");
    EXPECT_TRUE(_scenes.IsLoading(kYard) && !_scenes.IsLoaded(kYard));

    RunFrames(kEnoughFrames);
    EXPECT_EQ(TakeNotes(), "korvane/yard loaded ");
    EXPECT_TRUE(!_scenes.IsLoading() && _scenes.IsLoaded(kYard));
    // The scene was loaded with active set to false, so there is no active scene although one is
    // loaded.
    EXPECT_FALSE(_scenes.GetActiveScene());

    const Ref<SceneObject> root = Scenes::Get().RootOf(_scenes.GetScene(kYard));
    _scenes.UnloadScene(kYard, OnUnloaded());
    // The unload signal is raised inside the call above, so its word is already noted. Ending the
    // listener now must hold back both the callback and the last signal, while the unload itself
    // goes on.
    _listener.End();
    RunFrames(kEnoughFrames);
    EXPECT_EQ(TakeNotes(), "unload ");
    EXPECT_FALSE(root || _scenes.IsLoading() || _scenes.GetScene(kYard).IsValid());
}

TEST_F(KRScenesTest, AReloadMakesANewCopyThatIsActiveIfTheOldOneWas) {
    for (const bool active : {false, true}) {
        _scenes.LoadScene(kYard, active);
        RunFrames(kEnoughFrames);
        const SceneHandle old = _scenes.GetScene(kYard);
        TakeNotes();

        _scenes.ReloadScene(kYard, OnUnloaded(), OnLoaded());
        // A reload is an unload followed by a load, so it gets the frames of both.
        RunFrames(2 * kEnoughFrames);
        EXPECT_EQ(TakeNotes(), "unload gone unloaded load korvane/yard loaded ");
        EXPECT_NE(_scenes.GetScene(kYard), old);
        EXPECT_EQ(_scenes.GetActiveScene() == kYard, active);

        // Leaves no yard behind for the second round; the words of this unload are dropped by the
        // bare TakeNotes there.
        _scenes.UnloadScene(kYard);
        RunFrames(kEnoughFrames);
    }
}

TEST_F(KRScenesTest, AnUnknownOrUnloadedSceneIsIgnoredAndOneWithoutAFileIsAnError) {
    _scenes.LoadScene(KRScene::Fresh(), true, OnLoaded());
    _scenes.UnloadScene(kYard, OnUnloaded());
    _scenes.ReloadScene(kYard, OnUnloaded(), OnLoaded());
    // The group is found by its identifier alone, as its name is left empty.
    const KRScene unwritten = _scenes.GetKRScenes({"levels", ""}).at(2);
    EXPECT_EQ(test::ThrownBy([&] { _scenes.LoadScene(unwritten, true); }), "The scene Unwritten has no file");

    RunFrames(kEnoughFrames);
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(_scenes.IsLoading());
    EXPECT_TRUE(_scenes.GetKRScenes(KRScenesGroup::Fresh()).empty());
}

}  // namespace
}  // namespace korvane
