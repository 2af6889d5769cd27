/*
 * Keeps the states and roots of registered screens and the rectangles of buttons, and turns
 * requests and clicks into signals. ShowScreen and CloseScreen move a registered screen to Showing
 * or Closing, and the view's callbacks move it on to Shown or Closed. All four go through Enter,
 * so a listener that asks for the state finds the new one.
 */
#include "korvane/ui/ui_service.h"

#include "engine/core/list.h"
#include "engine/ui/rect_transform.h"

namespace korvane {

using enum KRScreenState;

void KRUIService::ShowScreen(const KRScreen& screen) {
    if (_screenStates.Contains(screen)) Enter(screen, Showing, OnShowScreen);
}

void KRUIService::CloseScreen(const KRScreen& screen) {
    if (_screenStates.Contains(screen)) Enter(screen, Closing, OnCloseScreen);
}

void KRUIService::ScreenShownCallback(const KRScreen& krScreen) { Enter(krScreen, Shown, OnScreenShown); }

void KRUIService::ScreenClosedCallback(const KRScreen& krScreen) { Enter(krScreen, Closed, OnScreenClosed); }

// The identifier is taken by value, so it stays the same through Raise even if a listener changes
// the caller's copy.
void KRUIService::Enter(KRScreen screen, KRScreenState state, const Signal<KRScreen>& signal) {
    if (!screen.IsSet()) return;
    _screenStates[screen] = state;
    signal.Raise(screen);
}

KRScreenState KRUIService::GetScreenState(const KRScreen& screen) const { return _screenStates.GetOr(screen, Closed); }

bool KRUIService::IsLoaded(const KRScreen& screen) const {
    // A screen known through its callbacks alone has a state but no root, so it does not count as
    // loaded.
    return _isLoaded && (!screen.IsSet() || GetScreenRootGO(screen));
}

Ref<SceneObject> KRUIService::GetScreenRootGO(const KRScreen& screen) const {
    return _screenRootGameObjects.GetOr(screen, {});
}

void KRUIService::Register(const KRScreen& screen, Ref<SceneObject> root) {
    _screenStates[screen] = Closed;
    _screenRootGameObjects[screen] = root;
    // Never cleared: unregistering the last screen leaves the answer for "any screen" true.
    _isLoaded = true;
}

void KRUIService::Unregister(const KRScreen& screen) {
    _screenStates.Remove(screen);
    _screenRootGameObjects.Remove(screen);
}

Ref<RectTransform> KRUIService::GetButton(const KRButton& button, int id) const {
    const auto* rectangles = _buttonsMap.Find(button);
    return rectangles ? At(*rectangles, id) : nullptr;
}

const KRButtonContainer* KRUIService::FindButtonRecord(const KRButton& button) const {
    return _database->FindButton(button);
}

void KRUIService::Register(const KRButton& krButton, Ref<RectTransform> button) {
    _buttonsMap[krButton].push_back(button);
}

void KRUIService::Unregister(const KRButton& krButton, Ref<RectTransform> button) {
    auto* rectangles = _buttonsMap.Find(krButton);
    if (rectangles && rectangles->size() > 1) {
        RemoveFirst(*rectangles, button);
    } else {
        // The whole entry goes, so a button in the map has at least one rectangle.
        _buttonsMap.Remove(krButton);
    }
}

void KRUIService::ButtonClickCallback(const KRButton& krButton) {
    if (krButton.IsSet()) OnButtonClick.Raise(krButton);
}

void KRUIService::ToggleClickCallback(const KRToggle& krToggle, bool value) {
    if (krToggle.IsSet()) OnToggleClick.Raise(krToggle, value);
}

}  // namespace korvane
