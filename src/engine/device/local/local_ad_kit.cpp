/*
 * Plays the part of an ad network with panels and strips made from templates. Loads ask the kit's
 * LoadError first, so they fail until Initialize has been answered with a success. Full-screen ads
 * share the kit's _panel, which lets one show at a time, while a banner keeps a strip of its own.
 * Outcomes reach the game through signals, and each showing also goes out as impression data.
 */
#include "engine/device/local/local_ad_kit.h"

#include "engine/assets/type_registry.h"
#include "engine/core/log.h"
#include "engine/core/wait.h"
#include "engine/device/local/ad_panel.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace engine {
namespace {

constexpr std::string_view kRewarded = "rewarded";

// Counted from 1, as 0 is the code of an AdError that was never filled in.
enum ErrorCode { kNoKey = 1, kNotInitialized, kAlreadyShowing, kSimulated };

AdError SimulatedError() { return {kSimulated, "Simulated failure"}; }

/// A listener's error must not keep the signals after it from coming: the next ad is loaded on one of them.
template <class... Args>
void Tell(const Signal<Args...>& signal, const Args&... args) {
    Guarded("Ad callback", [&] { signal.Raise(args...); });
}

template <class T>
Ref<T> Require(Ref<T> component, const char* templateKey) {
    // Names the template and the missing type, so that a badly built template is noticed here and
    // not at a later use of an empty Ref.
    if (!component) Fail("{} has no {}", templateKey, TypeName<T>());
    return component;
}

}  // namespace

/// There is nothing to fetch, so a load is answered in the call.
class LocalAdKit::LocalFullScreenAd final : public FullScreenAd {
public:
    LocalFullScreenAd(LocalAdKit& kit, std::string_view format, std::string unitId)
        : _kit(kit), _format(format), _unitId(std::move(unitId)), _info{fmt::format("local {} ad", format)} {}

    void Load() override {
        // A failed load leaves _isReady as it was, so an ad loaded earlier can still be shown.
        if (const std::optional<AdError> error = _kit.LoadError()) return Tell(LoadFailed, *error);
        // Set before the signal, so that a listener may call Show from within Loaded.
        _isReady = true;
        Tell(Loaded, _info);
    }

    bool IsReady() const override { return _isReady; }

    void Show(std::string_view placement) override {
        // Uses up the load even if the display then fails, so every further attempt needs a new
        // Load.
        if (!std::exchange(_isReady, false)) return;
        if (_kit._failure == Failure::Display) return Tell(DisplayFailed, _info, SimulatedError());
        if (_kit._panel) return Tell(DisplayFailed, _info, AdError{kAlreadyShowing, "Another ad is showing"});
        Play(std::string(placement));
    }

private:
    Task<> Play(std::string placement) {
        const bool isRewarded = _format == kRewarded;
        SceneObject& screen = Instantiate(Templates::Get().LoadNow(kPanelTemplate));
        // Set before Displayed is raised: a listener that shows another ad from there gets
        // DisplayFailed instead of a second panel.
        _kit._panel = Require(screen.GetComponent<AdPanel>(), kPanelTemplate);
        Tell(Displayed, _info);
        _kit.ReportImpression(_format, placement, _unitId);

        const bool isWatched = co_await _kit._panel->Play(isRewarded);
        // Emptied before the last signals, so that a listener of Closed can show the next ad at
        // once.
        _kit._panel = {};
        // An ad closed early skips the reward but still raises Closed.
        if (isWatched && isRewarded) Tell(RewardGranted, _info);
        Tell(Closed, _info);
    }

    LocalAdKit& _kit;
    // A view, not a copy: the text must outlive the ad, as the constants given by the two Create
    // methods do.
    std::string_view _format;
    std::string _unitId;
    AdInfo _info;
    bool _isReady = false;
};

// Separates the wish to be seen from the strip itself. Show and Hide before the first load only
// record the wish, and the end of the load carries it out.
class LocalAdKit::LocalBannerAd final : public BannerAd {
public:
    LocalBannerAd(LocalAdKit& kit, std::string unitId) : _kit(kit), _unitId(std::move(unitId)) {}

    void Load() override { LoadNextFrame(_loading); }
    void Show() override { SetWanted(true); }
    void Hide() override { SetWanted(false); }

    void Destroy() override {
        _loading.End();
        // Must come while _strip is still set, because SetWanted returns early without one and
        // would leave _isBannerShown on.
        Hide();
        if (_strip) std::exchange(_strip, {})->Destroy();
    }

private:
    Task<> LoadNextFrame(Scope&) {
        co_await NextFrame();
        if (const std::optional<AdError> error = _kit.LoadError()) co_return Tell(LoadFailed, *error);
        // A repeated load keeps the strip, so one already on screen raises Loaded but neither
        // Displayed nor another impression.
        if (!_strip) MakeStrip();
        Tell(Loaded, AdInfo{.description = "local banner ad", .height = _height});
        // Comes after Loaded, so a listener that calls Hide there keeps the banner from ever
        // appearing.
        SetWanted(_isWanted);
    }

    void MakeStrip() {
        _strip = Instantiate(Templates::Get().LoadNow(kBannerTemplate));
        const Ref<Button> button = Require(_strip->GetComponentInChildren<Button>(), kBannerTemplate);
        button->Clicked.Subscribe(*this, [this] { Clicked.Raise(); });
        _height = Require(button->GetObject().GetComponent<RectTransform>(), kBannerTemplate)->SizeDelta().y;
        // Starts hidden so that SetWanted sees a change; with an active strip it would return
        // before reporting the first display.
        _strip->SetActive(false);
    }

    void SetWanted(bool isWanted) {
        _isWanted = isWanted;
        // Only a real change goes further: Show twice in a row reports one impression, while Show,
        // Hide, Show reports two.
        if (!_strip || _strip->IsActive() == isWanted) return;
        _strip->SetActive(isWanted);
        _kit._isBannerShown = isWanted;
        if (!isWanted) return;
        Tell(Displayed);
        _kit.ReportImpression("banner", "", _unitId);
    }

    LocalAdKit& _kit;
    std::string _unitId;
    Scope _loading;
    Ref<SceneObject> _strip;
    float _height = 0;
    bool _isWanted = true;
};

// Registered before any ad exists, as Play expects this component on the object made from the
// panel template.
LocalAdKit::LocalAdKit() { TypeRegistry::Get().Add<AdPanel>(); }

void LocalAdKit::Initialize(std::string_view applicationKey) {
    ++_requests.initializations;
    AnswerInitialization(!applicationKey.empty());
}

Task<> LocalAdKit::AnswerInitialization(bool hasKey) {
    // Waits even for a failure, so that listeners subscribed right after Initialize still hear the
    // answer.
    co_await NextFrame();
    if (!hasKey) co_return InitializationFailed.Raise({kNoKey, "The application key is empty"});
    if (_failure == Failure::Initialization) co_return InitializationFailed.Raise(SimulatedError());
    // Set before the signal, because a listener that loads an ad from it would otherwise be told
    // that the kit is not initialised.
    _isInitialized = true;
    InitializationSucceeded.Raise();
}

std::unique_ptr<FullScreenAd> LocalAdKit::CreateInterstitial(std::string unitId) {
    return std::make_unique<LocalFullScreenAd>(*this, "interstitial", std::move(unitId));
}

std::unique_ptr<FullScreenAd> LocalAdKit::CreateRewarded(std::string unitId) {
    return std::make_unique<LocalFullScreenAd>(*this, kRewarded, std::move(unitId));
}

std::unique_ptr<BannerAd> LocalAdKit::CreateBanner(std::string unitId) {
    std::unique_ptr<BannerAd> banner = std::make_unique<LocalBannerAd>(*this, std::move(unitId));
    // The caller owns the banner; the kit refers only to the newest one.
    _latestBanner = *banner;
    return banner;
}

std::optional<AdError> LocalAdKit::LoadError() const {
    // Checked first, so a simulated load failure shows only once the kit is initialised.
    if (!_isInitialized) return AdError{kNotInitialized, "The kit is not initialised"};
    if (_failure == Failure::Load) return SimulatedError();
    return std::nullopt;
}

void LocalAdKit::ReportImpression(std::string_view format, std::string_view placement,
                                  const std::string& unitId) const {
    // Revenue stays unset, so listeners have to cope with an impression that has no amount.
    Tell(ImpressionDataReady, AdImpression{.format = std::string(format),
                                           .placement = std::string(placement),
                                           .network = std::string(PlatformName()),
                                           .unitId = unitId,
                                           .unitName = std::string(format),
                                           .allData = fmt::format(R"(local {} ad at "{}")", format, placement)});
}

}  // namespace engine
