#include "engine/assets/type_registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/ids/tags.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/shop_service.h"
#include "game/views/shop/offer_items.h"
#include "game/views/shop/shop_views.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// Takes its offer of the chain, when it is the next one.
class ActivateChainOfferButtonView final : public ButtonView {
    KRInject<OffersService> _offersService{*this};
    KRTag _offerTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_offerTag));

    void ButtonClick() override { _offersService->Activate(KRTags::Offers__Chain_01, _offerTag); }
};

/// What one offer of a group grants, row by row.
class ChainOfferElementView final : public ElementView {
    KRInject<ShopService> _shopService{*this};
    KRTag _groupTag;
    KRTag _offerTag;
    std::vector<Ref<IOfferItem>> _offerItems;
    KR_DERIVED_FIELDS(ElementView, Required(_groupTag), Required(_offerTag), _offerItems);

    void ShowScreenCallback() override {
        FillOfferItems(_offerItems,
                       [this](const KRTag& item) { return _shopService->GetCount(_groupTag, _offerTag, item); });
    }
};

/// A view of one offer of the chain that follows the chain while it lives: at its screen's show and at every taking.
class ChainOfferFollowerView : public KRView {
protected:
    void PostInit() override {
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen) UpdateView();
        });
        _offersService->OfferActivated.Subscribe(*this, [this] { UpdateView(); });
        UpdateView();
    }

    virtual void UpdateView() = 0;

    bool IsReceived() const { return _offersService->IsReceived(KRTags::Offers__Chain_01, _offerTag); }
    bool IsAvailable() const { return _offersService->IsAvailable(KRTags::Offers__Chain_01, _offerTag); }

    KRInject<IKRUIService> _uiService{*this};
    KRInject<OffersService> _offersService{*this};
    KRScreen _targetScreen;
    KRTag _offerTag;
    KR_FIELDS(Required(_targetScreen), Required(_offerTag));
};

/// The lock over an offer of the chain that is not yet its turn; gone once the offer is taken.
class LockChainOfferElementView final : public ChainOfferFollowerView {
    Ref<Button> _button;
    Ref<Image> _buttonImage;
    Ref<SceneObject> _lockObject;
    Sprite _lockSprite;
    Sprite _availableSprite;
    KR_DERIVED_FIELDS(ChainOfferFollowerView, Required(_button), Optional(_buttonImage), Required(_lockObject),
                      _lockSprite, _availableSprite);

    void UpdateView() override {
        if (IsReceived()) {
            GetObject().SetActive(false);
            return;
        }
        GetObject().SetActive(true);
        const bool isAvailable = IsAvailable();
        _lockObject->SetActive(!isAvailable);
        _button->SetInteractable(isAvailable);
        if (_buttonImage) _buttonImage->SetSprite(isAvailable ? _availableSprite : _lockSprite);
    }
};

/// The mark on an offer of the chain that has been taken.
class ReceivedChainOfferElementView final : public ChainOfferFollowerView {
    Ref<SceneObject> _receivedObject;
    KR_DERIVED_FIELDS(ChainOfferFollowerView, Required(_receivedObject));

    void UpdateView() override { _receivedObject->SetActive(IsReceived()); }
};

/// Up once the whole chain has been taken.
class ChainOfferContainerElementView final : public ElementView {
    KRInject<OffersService> _offersService{*this};
    Ref<SceneObject> _chainOfferContainerObject;
    KR_DERIVED_FIELDS(ElementView, Required(_chainOfferContainerObject));

    Scope _following;

    void ShowScreenCallback() override {
        _following.End();
        _offersService->OfferActivated.Subscribe(_following, [this] { UpdateView(); });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    void UpdateView() const {
        _chainOfferContainerObject->SetActive(_offersService->IsAllComplete(KRTags::Offers__Chain_01));
    }
};

}  // namespace

void RegisterChainOfferViews(TypeRegistry& types) {
    types.Add<ActivateChainOfferButtonView, ChainOfferElementView, LockChainOfferElementView,
              ReceivedChainOfferElementView, ChainOfferContainerElementView>();
}

}  // namespace game
