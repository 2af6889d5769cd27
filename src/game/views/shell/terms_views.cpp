/*
 * Holds the start-up until consent and terms are settled. Check runs a chain of callbacks: update
 * the consent information, show the consent form if required, then decide whether the terms popup
 * is still needed. Every path ends with the gate disabling itself, either at once or after the
 * accept click, and that is the sign the loading screen waits for. The gate and the popup meet
 * only through state shared for the run, which the popup fills when it wakes. A separate button
 * reopens the privacy options later.
 */
#include "game/views/shell/terms_views.h"

#include "engine/assets/type_registry.h"
#include "engine/core/per_run.h"
#include "engine/core/wait.h"
#include "engine/device/ad_kit.h"
#include "engine/device/consent_kit.h"
#include "engine/device/device.h"
#include "engine/device/preferences.h"
#include "game/services/ads/ads_service.h"
#include "korvane/core/debug.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// There is one, in the boot scene, so the gate reaches it without a reference.
class TermsPopupView final : public Component {
public:
    static Signal<>& EventOnAcceptClick() { return PerRun<Shared>().accepted; }
    static void Show() { PerRun<Shared>().popup->SetActive(true); }
    static void Hide() { PerRun<Shared>().popup->Destroy(); }

private:
    // Show and Hide use the popup without a check, so its OnWake must have stored it here before
    // either is called.
    struct Shared {
        Ref<SceneObject> popup;
        Signal<> accepted;
    };

    std::string _privacyLink;  ///< The address of the privacy policy. Without one its buttons are hidden.
    std::vector<Ref<Button>> _privacyButtons;
    Ref<Button> _acceptButton;
    KR_FIELDS(_privacyLink, Optional(_privacyButtons), _acceptButton);

    void OnWake() override {
        for (const Ref<Button>& button : _privacyButtons) {
            button->Clicked.Subscribe(*this, &TermsPopupView::OnPrivacyClick);
            // Without a link the buttons are hidden, and OnPrivacyClick also ignores an empty one.
            button->GetObject().SetActive(!_privacyLink.empty());
        }
        _acceptButton->Clicked.Subscribe(*this, &TermsPopupView::OnAcceptClick);
        // Stored before the popup hides itself, because Show needs this reference to bring it
        // back.
        PerRun<Shared>().popup = GetObject();
        GetObject().SetActive(false);
    }

    void OnAcceptClick() {
        // Listeners hear the click before the popup is destroyed.
        EventOnAcceptClick().Raise();
        Hide();
    }

    void OnPrivacyClick() {
        if (!_privacyLink.empty()) Device::Get().OpenWebAddress(_privacyLink);
    }
};

/// Shows only where the player must be offered the privacy options, which the ad service knows once it is initialised.
class PrivacyOptionsButtonView final : public ButtonView {
    KRInject<IAdsService> _adsService{*this};
    KR_DERIVED_FIELDS(ButtonView, );

    void PostInit() override {
        ButtonView::PostInit();
        ShowIfRequired();
    }

    Task<> ShowIfRequired() {
        // Hidden while the ads service initialises, so the button never appears to a player who
        // does not need it.
        GetObject().SetActive(false);
        co_await WaitUntil([this] { return _adsService->IsInitialized(); });
        GetObject().SetActive(_adsService->IsGDPR());
    }

    void ButtonClick() override { _adsService->ShowCmpFlow(); }
};

}  // namespace

Task<> TermsAndATTView::Check() {
    // Gives the popup a frame to wake and store itself before the chain can reach Show.
    co_await NextFrame();
    GatherConsent();
}

void TermsAndATTView::GatherConsent() {
    // The flag is set on the first call, so a repeated Check starts no second chain.
    if (std::exchange(_isConsentHandled, true)) return;
    KRDebug::Log("[Consent] Gather consent: {0}", EnumName(ConsentKit::Get().Status()));
    ConsentKit::Get().RequestUpdate({*this, [this](std::optional<std::string> error) { OnConsentInfoUpdated(error); }});
}

void TermsAndATTView::OnConsentInfoUpdated(const std::optional<std::string>& error) {
    if (error) {
        KRDebug::LogError("[Consent] Error: {0}", *error);
        // A failed update skips the form but still goes on to the terms, so an error such as a
        // lost connection cannot end the chain here.
        return TryShowTermsPanel();
    }
    ConsentKit::Get().ShowFormIfRequired(
        {*this, [this](std::optional<std::string> formError) { OnFormDismissed(formError); }});
}

void TermsAndATTView::OnFormDismissed(const std::optional<std::string>& error) {
    if (error) {
        KRDebug::LogError("[Consent] Form error: {0}", *error);
    } else {
        KRDebug::Log("[Consent] Final status: {0}", EnumName(ConsentKit::Get().Status()));
    }
    // Reached with or without a form error; the status read next decides, not the error.
    TryShowTermsPanel();
}

void TermsAndATTView::TryShowTermsPanel() {
    const bool wereAccepted = Preferences::Get().GetInt(TermsAcceptedKey) != 0;
    const ConsentStatus status = ConsentKit::Get().Status();
    // Obtained passes even if the terms were never accepted here, while NotRequired passes only
    // with a stored acceptance. Any other status shows the popup, even to a player who accepted in
    // an earlier run.
    if (status == ConsentStatus::Obtained || (wereAccepted && status == ConsentStatus::NotRequired)) {
        return SetEnabled(false);
    }
    TermsPopupView::Show();
    TermsPopupView::EventOnAcceptClick().Subscribe(*this, &TermsAndATTView::OnEventOnAcceptClick);
}

void TermsAndATTView::OnEventOnAcceptClick() {
    Preferences::Get().SetInt(TermsAcceptedKey, 1);
    AdKit::Get().SetConsent(true);
    TermsPopupView::EventOnAcceptClick().Unsubscribe(*this, &TermsAndATTView::OnEventOnAcceptClick);
    // Comes last, since the loading screen may go on as soon as it sees the gate disabled.
    SetEnabled(false);
}

void RegisterTermsViews(TypeRegistry& types) { types.Add<TermsAndATTView, TermsPopupView, PrivacyOptionsButtonView>(); }

}  // namespace game
