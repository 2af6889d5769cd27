#pragma once

#include "engine/core/enum.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "korvane/core/service.h"
#include "korvane/ui/ui_database.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

namespace korvane {

KR_ENUM(KRScreenState, Shown, Showing, Closing, Closed);

/// The registry of screens and buttons. It draws nothing: a request changes a screen's state and raises a signal, and
/// the screen's view reports back when its transition is over. Identifiers that are not set are ignored.
class IKRUIService : public IKRService {
public:
    // The state is written first. A screen without animations raises the second signal from inside the first.
    Signal<KRScreen> OnShowScreen, OnScreenShown;
    Signal<KRScreen> OnCloseScreen, OnScreenClosed;
    Signal<KRButton> OnButtonClick;
    Signal<KRToggle, bool> OnToggleClick;

    /// Both ignore a screen that is not registered, and neither minds the state that it is in.
    virtual void ShowScreen(const KRScreen& screen) = 0;
    virtual void CloseScreen(const KRScreen& screen) = 0;
    /// Closed for a screen that is not registered.
    virtual KRScreenState GetScreenState(const KRScreen& screen) const = 0;

    /// Without a screen: whether any has ever registered.
    virtual bool IsLoaded(const KRScreen& screen = {}) const = 0;
    virtual Ref<SceneObject> GetScreenRootGO(const KRScreen& screen) const = 0;
    /// `id` counts the rectangles of the button in the order of registration. Empty for a button that has none.
    virtual Ref<RectTransform> GetButton(const KRButton& button, int id = 0) const = 0;

    /// Null when the button's data is not a `T`; a new `T` when the database does not hold the button.
    template <std::derived_from<KRButtonData> T>
    std::shared_ptr<T> GetButtonData(const KRButton& button) const {
        const KRButtonContainer* record = FindButtonRecord(button);
        return record ? std::dynamic_pointer_cast<T>(record->buttonData) : std::make_shared<T>();
    }

    // For the views.

    /// The screen is Closed afterwards, whatever it was, and no signal is raised.
    virtual void Register(const KRScreen& screen, Ref<SceneObject> root) = 0;
    virtual void Unregister(const KRScreen& screen) = 0;
    virtual void Register(const KRButton& krButton, Ref<RectTransform> button) = 0;
    /// The last rectangle of a button goes whichever is given.
    virtual void Unregister(const KRButton& krButton, Ref<RectTransform> button) = 0;

    /// These two register a screen that was not, without a root.
    virtual void ScreenShownCallback(const KRScreen& krScreen) = 0;
    virtual void ScreenClosedCallback(const KRScreen& krScreen) = 0;
    virtual void ButtonClickCallback(const KRButton& krButton) = 0;
    virtual void ToggleClickCallback(const KRToggle& krToggle, bool value) = 0;

private:
    virtual const KRButtonContainer* FindButtonRecord(const KRButton& button) const = 0;
};

class KRUIService final : public IKRUIService {
public:
    void ShowScreen(const KRScreen& screen) override;
    void CloseScreen(const KRScreen& screen) override;
    KRScreenState GetScreenState(const KRScreen& screen) const override;

    bool IsLoaded(const KRScreen& screen) const override;
    Ref<SceneObject> GetScreenRootGO(const KRScreen& screen) const override;
    Ref<RectTransform> GetButton(const KRButton& button, int id) const override;

    void Register(const KRScreen& screen, Ref<SceneObject> root) override;
    void Unregister(const KRScreen& screen) override;
    void Register(const KRButton& krButton, Ref<RectTransform> button) override;
    void Unregister(const KRButton& krButton, Ref<RectTransform> button) override;

    void ScreenShownCallback(const KRScreen& krScreen) override;
    void ScreenClosedCallback(const KRScreen& krScreen) override;
    void ButtonClickCallback(const KRButton& krButton) override;
    void ToggleClickCallback(const KRToggle& krToggle, bool value) override;

private:
    const KRButtonContainer* FindButtonRecord(const KRButton& button) const override;
    void Enter(KRScreen screen, KRScreenState state, const Signal<KRScreen>& signal);

    KRInject<KRUIDatabase> _database{*this};
    OrderedMap<KRScreen, KRScreenState> _screenStates;  ///< A screen is registered when it is here.
    OrderedMap<KRScreen, Ref<SceneObject>> _screenRootGameObjects;
    OrderedMap<KRButton, std::vector<Ref<RectTransform>>> _buttonsMap;
    bool _isLoaded = false;
};

}  // namespace korvane
