#pragma once

#include <memory>
#include <vector>

#include "korvane/ui/screen_animation.h"
#include "korvane/ui/screen_view_base.h"

namespace korvane {

/// A screen that plays a list of animations, side by side, to show and another to close. It takes input only in
/// between. A transition that another overtakes stops without a report. An override calls its base first.
class ScreenAnimationView : public KRScreenView {
protected:
    void PreInit() override { _canvasGroup = GetObject().GetComponent<CanvasGroup>(); }
    void Init() override;
    void OnShowScreen() override;
    void OnScreenShown() override {}
    void OnCloseScreen() override;
    void OnScreenClosed() override {}

    /// Skipped for a screen that takes input already.
    virtual Task<> OnShowAnimation();
    /// Skipped for a screen that is fully transparent.
    virtual Task<> OnCloseAnimation();

private:
    using Animations = std::vector<std::unique_ptr<IKRScreenAnimation>>;

    Task<> Show(Scope&);
    Task<> Close(Scope&);
    void SetTakesInput(bool takesInput);

    static Task<> Play(const Animations& animations);
    static void Reset(const Animations& animations);

    bool _hideByDefault = true;
    Animations _showAnimations;
    Animations _closeAnimations;
    KR_DERIVED_FIELDS(KRScreenView, _hideByDefault, _showAnimations, _closeAnimations);

    Ref<CanvasGroup> _canvasGroup;
    Scope _transition;  ///< Owns the latest show or close.
};

}  // namespace korvane
