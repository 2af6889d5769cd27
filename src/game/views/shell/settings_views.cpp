/*
 * Lets the player change settings, switch language and answer a rating request. The switches share
 * one base: a click flips the service's value, reads it back, moves the handle and reports the
 * outcome, while each derived switch supplies the read, the write and the name. The switches and
 * the language flag keep no copy of what they show; they ask their service again when their screen
 * appears. The rating button follows the review service's readiness instead, and can be pressed
 * only once that service is ready.
 */
#include "game/views/shell/settings_views.h"

#include "engine/assets/type_registry.h"
#include "engine/device/device.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/ids/tags.h"
#include "game/services/analytics/general_events.h"
#include "game/services/analytics/settings_events.h"
#include "game/services/core/audio_service.h"
#include "game/services/core/localization_service.h"
#include "game/services/core/review_service.h"
#include "game/services/core/save_service.h"
#include "game/services/core/settings_service.h"
#include "game/services/core/views_service.h"
#include "game/views/common/element_view.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

constexpr float kSwitchSeconds = 0.1f;

/// An on-off switch of one setting. It slides on real time, so it moves on a paused game's screen too.
class ToggleSettingsButtonView : public ButtonView {
protected:
    virtual bool Read() const = 0;
    virtual void Write(bool isOn) = 0;
    // Goes into the analytics event, so changing a name changes what is reported.
    virtual std::string_view SettingName() const = 0;

    virtual void ShowScreen(KRScreen screen) {
        // Redraws on every show of the target screen, which picks up a value changed elsewhere
        // since the last one.
        if (screen == _targetScreen) Draw(Read());
    }

    void PostInit() override {
        ButtonView::PostInit();
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) { ShowScreen(screen); });
    }

    void ButtonClick() override {
        _audioService->PlaySound(KRTags::Audio__SelectItem);
        Write(!Read());
        // The value is read back instead of assumed, so the drawing and the event follow what the
        // service holds, even if it did not take the write.
        const bool isOn = Read();
        Draw(isOn);
        if (isOn) {
            _analyticsService->SendCustomAnalyticsEvent(EnableSettingAnalyticsEvent(SettingName()));
        } else {
            _analyticsService->SendCustomAnalyticsEvent(DisableSettingAnalyticsEvent(SettingName()));
        }
    }

    // The member has the same name as its type, so the type needs its namespace here. It is
    // protected because the derived switches read and write through it.
    KRInject<game::SettingsService> SettingsService{*this};

private:
    void Draw(bool isOn) {
        // A second tap within the 0.1 seconds would otherwise leave two slides pulling the same
        // slider in opposite directions.
        Tween::StopAll(_slider);
        Tween::Value(_slider, isOn ? 1 : 0, kSwitchSeconds).Unscaled();
        // The lists put "on" first, while the slider uses 1 for on: an enabled setting has slider
        // 1, sprite 0 and label 0. Both lists need two entries, since at() throws on a missing
        // one.
        _handleImage->SetSprite(_sprites.at(isOn ? 0 : 1));
        _labels.at(0)->SetActive(isOn);
        _labels.at(1)->SetActive(!isOn);
    }

    KRInject<IKRAnalyticsService> _analyticsService{*this};
    KRInject<IAudioService> _audioService{*this};
    KRScreen _targetScreen;
    Ref<Slider> _slider;
    Ref<Image> _handleImage;
    std::vector<Ref<SceneObject>> _labels;  ///< Shown when on, and when off.
    std::vector<Sprite> _sprites;           ///< Of the handle, on and off.
    KR_DERIVED_FIELDS(ButtonView, Required(_targetScreen), _slider, _handleImage, _labels, _sprites);
};

class MusicToggleSettingsButtonView final : public ToggleSettingsButtonView {
    bool Read() const override { return SettingsService->IsMusic(); }
    void Write(bool isOn) override { SettingsService->SetMusicState(isOn); }
    std::string_view SettingName() const override { return "music"; }
};

class SfxToggleSettingsButtonView final : public ToggleSettingsButtonView {
    bool Read() const override { return SettingsService->IsSFX(); }
    void Write(bool isOn) override { SettingsService->SetSFXState(isOn); }
    std::string_view SettingName() const override { return "sound"; }
};

class VibrationToggleSettingsButtonView final : public ToggleSettingsButtonView {
    bool Read() const override { return SettingsService->IsVibrations(); }
    void Write(bool isOn) override { SettingsService->SetVibrationState(isOn); }
    std::string_view SettingName() const override { return "vibrations"; }
};

/// Shadows and smooth edges.
class HDToggleSettingsButtonView final : public ToggleSettingsButtonView {
    bool Read() const override { return SettingsService->IsHD(); }
    void Write(bool isOn) override { SettingsService->SetHdState(isOn); }
    std::string_view SettingName() const override { return "hd"; }
};

/// The flag of the language that is spoken.
class LanguageIconElementView final : public ElementView {
    KRInject<ViewsService> _viewsService{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};
    Ref<Image> _iconImage;
    KR_DERIVED_FIELDS(ElementView, _iconImage);

    void PostInit() override {
        ElementView::PostInit();
        // Covers a switch made while the screen is already up, when ShowScreenCallback does not
        // run again.
        _localizationService->OnSwitchLanguage.Subscribe(*this, [this](KRLanguage) { Refresh(); });
    }

    void ShowScreenCallback() override { Refresh(); }
    void Refresh() {
        _iconImage->SetSprite(_viewsService->GetLanguageIcon(_localizationService->GetCurrentLanguage()));
    }
};

class SwitchLanguageButtonView final : public ButtonView {
    KRInject<IKRLocalizationService> _service{*this};
    bool _prevLanguage = false;  ///< It steps back instead of forward.
    KR_DERIVED_FIELDS(ButtonView, _prevLanguage);

    LocalizationService* _localizationService = nullptr;

    void Init() override {
        ButtonView::Init();
        // Stepping through the languages is done on the concrete service. If another
        // implementation is bound, this stays null and PreButtonClick leaves the language alone.
        _localizationService = dynamic_cast<LocalizationService*>(&*_service);
    }

    void PreButtonClick() override {
        if (!_localizationService) return;
        if (_prevLanguage) {
            _localizationService->PrevLanguage();
        } else {
            _localizationService->NextLanguage();
        }
    }
};

// Writes the application version once, before the view is first used: version 1.2 reads "v1.2".
class VersionLabelElementView final : public KRView {
    Ref<Text> _versionText;
    KR_FIELDS(_versionText);

    void PreInit() override { _versionText->SetText(fmt::format("v{}", Device::ApplicationVersion())); }
};

/// Asks the store for its rating form when the screen first shows; the screen counts as seen from then on.
class RateUsButtonView final : public ButtonView {
    KRInject<IReviewService> _reviewService{*this};
    KRInject<ISaveService> _saveService{*this};
    KRInject<IKRAnalyticsService> _analyticsService{*this};
    KRScreen _targetScreen;
    KR_DERIVED_FIELDS(ButtonView, Required(_targetScreen));

    Task<> _request;
    Task<> _review;

    void PostInit() override {
        ButtonView::PostInit();
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) OnShown();
        });
    }

    void OnShown() {
        // A form that is ready enables the button at once and needs no new request. Otherwise the
        // button stays disabled until Ready is raised.
        _button->SetInteractable(_reviewService->IsReady());
        if (_reviewService->IsReady()) return;
        // The screen may show again before the form is ready. Dropping the earlier subscription
        // first keeps a single handler, however many times that happens.
        _reviewService->Ready.Unsubscribe(*this);
        _reviewService->Ready.Subscribe(*this, [this] {
            _reviewService->Ready.Unsubscribe(*this);
            // Readiness is asked again instead of taken from the signal, so the button matches the
            // service at that moment.
            _button->SetInteractable(_reviewService->IsReady());
        });
        // The subscription above comes first, so a request that finishes immediately still reaches
        // the handler.
        _request = _reviewService->RequestReviewInfoCoroutine();
        _saveService->Save(kRateUsSaveKey, true);
    }

    void ButtonClick() override {
        _analyticsService->SendCustomAnalyticsEvent(RateUsAnalyticsEvent("new_player", "rate"));
        _review = _reviewService->LaunchReviewFlowCoroutine();
    }
};

// Reports "cancel" under the same "new_player" label that RateUsButtonView sends with "rate". The
// click neither asks for a review nor saves anything.
class RejectRateUsButtonView final : public ButtonView {
    KRInject<IKRAnalyticsService> _analyticsService{*this};
    KR_DERIVED_FIELDS(ButtonView, );

    void ButtonClick() override {
        _analyticsService->SendCustomAnalyticsEvent(RateUsAnalyticsEvent("new_player", "cancel"));
    }
};

}  // namespace

void RegisterSettingsViews(TypeRegistry& types) {
    types.Add<MusicToggleSettingsButtonView, SfxToggleSettingsButtonView, VibrationToggleSettingsButtonView,
              HDToggleSettingsButtonView, LanguageIconElementView, SwitchLanguageButtonView, VersionLabelElementView,
              RateUsButtonView, RejectRateUsButtonView>();
}

}  // namespace game
