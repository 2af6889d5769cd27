/*
 * Fits the interface around a banner advertisement. One view sizes and toggles a strip from the
 * mediation service's state and events; the other shrinks and raises its own rectangle, then puts
 * it back once no-ads is in force. They share no state and meet only in the ads service they both
 * ask.
 */
#include "game/views/shell/ad_views.h"

#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "engine/ui/rect_transform.h"
#include "game/services/ads/mediation_ads_service.h"
#include "game/services/core/screen_geometry.h"
#include "game/services/meta/product_service.h"
#include "korvane/core/view.h"

namespace game {
namespace {

/// A strip behind the banner, as tall as it is, while one can show.
class AdBannerBackgroundView final : public KRView {
    KRInject<IAdsService> _adsService{*this};
    Ref<RectTransform> _bannerBackground;
    KR_FIELDS(_bannerBackground);

    MediationAdsService* _mediationAdsService = nullptr;

    void PostInit() override {
        // The banner's height and display event are taken from this concrete service. With another
        // implementation the pointer is null, nothing is subscribed and the strip stays as the
        // scene has it.
        _mediationAdsService = dynamic_cast<MediationAdsService*>(&*_adsService);
        if (!_mediationAdsService) return;
        UpdateView();
        _adsService->AdsShown.Subscribe(*this, [this](AdType type, bool isShown) { OnBanner(type, isShown, true); });
        _adsService->AdsHidden.Subscribe(*this,
                                         [this](AdType type, bool isHidden) { OnBanner(type, isHidden, false); });
        _mediationAdsService->BannerAdsDisplayed.Subscribe(*this, [this] { UpdateView(); });
    }

    Task<> UpdateView() {
        // No-ads and the height are read only after initialisation. BannerAdsDisplayed runs this
        // again, so the height is then read afresh.
        co_await WaitUntil([this] { return _mediationAdsService->IsInitialized(); });
        const bool isShown = !_mediationAdsService->IsNoAds();
        _bannerBackground->GetObject().SetActive(isShown);
        if (isShown)
            _bannerBackground->SetSizeDelta(
                {_bannerBackground->SizeDelta().x, _mediationAdsService->GetBannerAdHeight()});
    }

    void OnBanner(AdType type, bool isDone, bool isShown) {
        // An event whose flag is false leaves the strip as it was.
        if (type == AdType::Banner && isDone) _bannerBackground->GetObject().SetActive(isShown);
    }
};

/// Keeps its content above the banner, until no-ads is bought.
class BannerAdAreaView final : public KRView {
    static constexpr float kPhoneBanner = 50;   // canvas units
    static constexpr float kTabletBanner = 90;  // canvas units

    KRInject<IAdsService> _adsService{*this};
    KRInject<ProductService> _products{*this};
    KR_FIELDS();

    Ref<RectTransform> _rect;
    Vec2 _defaultSizeDelta;
    Vec2 _defaultAnchoredPosition;

    void PreInit() override {
        // The layout is stored before PostInit changes it, since Restore has no other source for
        // it.
        _rect = GetObject().Require<RectTransform>();
        _defaultSizeDelta = _rect->SizeDelta();
        _defaultAnchoredPosition = _rect->AnchoredPosition();
    }

    void PostInit() override {
        if (_adsService->IsNoAds()) return;
        const float lift = IsTablet() ? kTabletBanner : kPhoneBanner;
        _rect->SetSizeDelta(_defaultSizeDelta - Vec2(0, lift));
        // Half the lift goes into the position: on a phone the height drops by 50 and the
        // rectangle rises by 25, so with a centred pivot its top stays put and its bottom rises by
        // 50.
        _rect->SetAnchoredPosition(_defaultAnchoredPosition + Vec2(0, lift / 2));
        _products->ProductGranted.Subscribe(*this, [this](const KRProduct&, bool isGranted) {
            if (isGranted) RestoreIfNoAds();
        });
    }

    /// The ad service reads the grant at the end of the frame, so this looks in the frame after.
    Task<> RestoreIfNoAds() {
        co_await EndOfFrame();
        co_await NextFrame();
        if (!_adsService->IsNoAds()) co_return;
        Restore();
        _products->ProductGranted.Unsubscribe(*this);
    }

    void OnDisable() override {
        // Without a stored rectangle there are no defaults to put back.
        if (_rect) Restore();
    }

    void Restore() {
        _rect->SetSizeDelta(_defaultSizeDelta);
        _rect->SetAnchoredPosition(_defaultAnchoredPosition);
    }
};

}  // namespace

void RegisterAdViews(TypeRegistry& types) { types.Add<AdBannerBackgroundView, BannerAdAreaView>(); }

}  // namespace game
