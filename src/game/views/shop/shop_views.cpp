/*
 * Draws the shop's cards, prices, sections, exchange offers, free rewards and loot-box chances,
 * and hands the presses of its buttons to the services. The views hold little state of their own
 * and read the services again when their screen shows; those that depend on products being loaded
 * also wait for ProductService to be initialized. The rows of a card go through FillOfferItems,
 * which looks up a count by the row's item tag and passes it on as text. The free rewards' timer
 * and panels are polled at every update instead. For the drop chances, a button first stores the
 * selected loot box and its own rectangle, which the popup and its cards then read.
 */
#include "game/views/shop/shop_views.h"
#include "korvane/ui/button_view.h"

#include <cmath>

#include "engine/assets/type_registry.h"
#include "engine/core/wait.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ids/tags.h"
#include "game/services/core/screen_geometry.h"
#include "game/services/core/time_service.h"
#include "game/services/core/views_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/shop_service.h"
#include "game/views/common/custom_number_view.h"
#include "game/views/shop/animated_offer_button_view.h"
#include "game/views/shop/offer_items.h"

namespace game {
namespace {

/// Writes its count as it is: "-1" for an item that the offer does not grant.
class OfferItem final : public IOfferItem {
    Ref<Text> _valueText;
    KR_DERIVED_FIELDS(IOfferItem, Required(_valueText));

    void SetValue(const std::string& text) override { _valueText->SetText(text); }
};

/// Draws its count in the game's own digits, and hides them for an item that the offer does not grant.
class CustomDigitsOfferItem final : public IOfferItem {
    Ref<CustomNumberControllerView> _number;
    KR_DERIVED_FIELDS(IOfferItem, Required(_number));

    // The text comes from FillOfferItems, so a count of -1 arrives as exactly "-1"; any other
    // negative count would be drawn as a number. std::stoi throws on text that does not start with
    // a number, so a caller must pass decimal digits.
    void SetValue(const std::string& text) override {
        const bool isGranted = text != "-1";
        _number->GetObject().SetActive(isGranted);
        if (isGranted) _number->Setup(std::stoi(text));
    }
};

/// A card of a product: what the product grants, row by row.
class ShopOfferElementView final : public ElementView {
public:
    const KRProduct& GetProductID() const { return _productID; }
    // Returns a product, not a flag: once that product is owned, ShopSectionElementView hides this
    // card too, even if the card's own product is not. It may be absent, and then only the card's
    // own product counts.
    const KRProduct& IsHideWhenCompleted() const { return _hideWhenCompleted; }

private:
    KRInject<ProductService> _productService{*this};
    KRInject<ShopService> _shopService{*this};
    KRProduct _productID;
    KRProduct _hideWhenCompleted;
    std::vector<Ref<IOfferItem>> _offerItem;
    KR_DERIVED_FIELDS(ElementView, _productID, _hideWhenCompleted, _offerItem);

    void PostInit() override {
        ElementView::PostInit();
        UpdateWhenReady();
    }

    // Started from PostInit and not awaited there, so setting up the view does not block on the
    // service. The rows are filled as soon as the products are ready, even if the screen has not
    // been shown by then.
    Task<> UpdateWhenReady() {
        co_await WaitUntil([this] { return _productService->IsInitialized(); });
        UpdateView();
    }

    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() const {
        // The product is not a required field, and a card without one keeps its rows as they are.
        if (_productID.IsAbsent()) return;
        FillOfferItems(_offerItem, [this](const KRTag& item) { return _shopService->GetCount(_productID, item); });
    }
};

/// A product's price, as the store words it.
class ProductPriceElementView final : public ElementView {
    KRInject<ProductService> _productService{*this};
    KRProduct _product;
    Ref<Text> _priceText;
    KR_DERIVED_FIELDS(ElementView, Required(_product), Required(_priceText));

    void PostInit() override {
        ElementView::PostInit();
        UpdateWhenReady();
    }

    Task<> UpdateWhenReady() {
        co_await WaitUntil([this] { return _productService->IsInitialized(); });
        UpdateView();
    }

    // Asks for the price again at each showing, so that one that has changed since the last
    // showing is picked up.
    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() const { _priceText->SetText(_productService->GetPrice(_product)); }
};

/// A group of product cards, hidden once every card in it is owned.
class ShopSectionElementView final : public ElementView {
    KRInject<ProductService> _productService{*this};
    Ref<SceneObject> _sectionObject;
    std::vector<Ref<ShopOfferElementView>> _offers;
    KR_DERIVED_FIELDS(ElementView, Required(_sectionObject), _offers);

    void Init() override { FollowWhenReady(); }

    // Grants made before the service is ready need no handler, as the first UpdateView reads their
    // result. There is no wait between that update and the subscription, so a later grant reaches
    // the handler.
    Task<> FollowWhenReady() {
        co_await WaitUntil([this] { return _productService->IsInitialized(); });
        UpdateView();
        _productService->ProductGranted.Subscribe(*this, [this](const KRProduct&, bool) { UpdateView(); });
    }

    void ShowScreenCallback() override { UpdateView(); }
    void CloseScreenCallback() override { _sectionObject->SetActive(false); }

    // Sets each card and the section together, so the loop must not stop at the first card shown.
    // With two cards, one of them owned, the other stays up and so does the section; with both
    // owned, or with no cards at all, the section goes. Every entry of _offers has to be filled,
    // as none is checked for null.
    void UpdateView() const {
        bool isAnyShown = false;
        for (const auto& offer : _offers) {
            const bool isOwned = IsOwned(offer->GetProductID()) || IsOwned(offer->IsHideWhenCompleted());
            offer->GetObject().SetActive(!isOwned);
            isAnyShown = isAnyShown || !isOwned;
        }
        _sectionObject->SetActive(isAnyShown);
    }

    // An absent product counts as not owned and is never passed to the service. This is what lets
    // a card leave its second product empty.
    bool IsOwned(const KRProduct& product) const { return !product.IsAbsent() && _productService->IsOwned(product); }
};

/// A backdrop that is there only while one of the animated offer buttons on it is.
class OffersContainerView final : public ElementView {
    KRInject<ProductService> _productService{*this};
    Ref<Image> _containerBackground;
    KR_DERIVED_FIELDS(ElementView, Required(_containerBackground));

    // Plain pointers that own nothing: they hold only as long as the child views live.
    std::vector<const IActivable*> _children;
    Scope _following;

    // Collects the children once, by casting each view to IActivable. A button added under this
    // object later is not counted, and views of other kinds are passed over.
    void OnWake() override {
        ElementView::OnWake();
        for (const auto& view : GetObject().GetComponentsInChildren<KRView>())
            if (const auto* activable = dynamic_cast<const IActivable*>(&*view)) _children.push_back(activable);
    }

    void ShowScreenCallback() override {
        // Ends the previous subscription first, so that two showings without a close in between do
        // not leave two handlers running.
        _following.End();
        _productService->ProductGranted.Subscribe(_following, [this](const KRProduct&, bool) { UpdateView(); });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    // Waits for the end of the frame because the buttons may react to the same showing or grant;
    // reading them at once would make the result depend on which handler ran first. With no
    // children the backdrop is off. Only the image is switched, so the object that carries it
    // stays active.
    Task<> UpdateView() {
        co_await EndOfFrame();
        bool isAnyActive = false;
        for (const IActivable* child : _children) isAnyActive = isAnyActive || child->IsActive();
        _containerBackground->SetEnabled(isAnyActive);
    }
};

/// An offer that exchanges one wallet item, usually gems, for others.
class ShopGemsOfferElementView final : public ElementView {
    KRInject<ShopService> _shopService{*this};
    KRInject<OffersService> _offersService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRTag _groupTag;
    KRTag _offerTag;
    Ref<Text> _priceText;
    Ref<Image> _priceIcon;
    std::vector<Ref<IOfferItem>> _offerItems;
    KR_DERIVED_FIELDS(ElementView, Required(_groupTag), Required(_offerTag), Required(_priceText), Optional(_priceIcon),
                      _offerItems);

    void PostInit() override {
        ElementView::PostInit();
        UpdateView();
    }

    void ShowScreenCallback() override { UpdateView(); }

    void UpdateView() const {
        FillOfferItems(_offerItems,
                       [this](const KRTag& item) { return _shopService->GetCount(_groupTag, _offerTag, item); });
        // The price is a pair of item and amount, and the icon is looked up from the item. An
        // offer that costs something other than gems therefore needs no view of its own.
        const auto [costTag, costValue] = _offersService->GetPrice(_groupTag, _offerTag);
        if (_priceIcon) _priceIcon->SetSprite(_itemService->GetIcon(costTag));
        _priceText->SetText(fmt::format("{0}", costValue));
    }
};

/// Takes an exchange offer; the offers service refuses it without the price in the wallet.
class BuyForGemsButtonView final : public ButtonView {
    KRInject<OffersService> _offersService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    KRTag _groupTag;
    KRTag _offerTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_groupTag), Required(_offerTag));

    // Nothing is checked here, so a press without enough in the wallet still reaches the service.
    // Both tags have to match those of the card beside the button, or the player is shown one
    // offer and takes another.
    void ButtonClick() override { _offersService->Activate(_groupTag, _offerTag); }
};

/// What a free reward of the shop grants.
class FreeRewardRewardElementView final : public ElementView {
    KRInject<ShopService> _shopService{*this};
    KRTag _offerTag;
    std::vector<Ref<IOfferItem>> _offerItems;
    KR_DERIVED_FIELDS(ElementView, Required(_offerTag), _offerItems);

    void PostInit() override {
        ElementView::PostInit();
        UpdateView();
    }

    void ShowScreenCallback() override { UpdateView(); }

    // The group is fixed to the shop's own offers, the same one that FreeRewardClaimButtonView
    // activates. For the rows to tell what a claim grants, the two views must carry the same
    // _offerTag.
    void UpdateView() const {
        FillOfferItems(_offerItems, [this](const KRTag& item) {
            return _shopService->GetCount(KRTags::Offers__Shop, _offerTag, item);
        });
    }
};

/// Claims a free reward of the shop, through an advertisement or a pass, and then grants its offer.
class FreeRewardClaimButtonView final : public ButtonView {
    KRInject<RewardService> _rewardService{*this};
    KRInject<OffersService> _offersService{*this};
    KRTag _offerTag;
    KRTag _rewardTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_offerTag), Required(_rewardTag));

    // Two tags with separate roles: _rewardTag names the reward being asked for, _offerTag the
    // offer that is granted. The offer is activated only in the callback, never by the click
    // itself, so a request whose callback does not run grants nothing.
    void ButtonClick() override {
        _rewardService->GetReward(_rewardTag,
                                  {*this, [this] { _offersService->Activate(KRTags::Offers__Shop, _offerTag); }});
    }
};

/// The time until a free reward comes back.
class FreeRewardTimerElementView final : public ElementView {
    KRInject<TimeService> _timeService{*this};
    KRTag _timerTag;
    Ref<Text> _timerText;
    KR_DERIVED_FIELDS(ElementView, Required(_timerTag), Required(_timerText));

    bool _isShown = false;

    void ShowScreenCallback() override { _isShown = true; }
    void CloseScreenCallback() override { _isShown = false; }

    void OnUpdate() override {
        if (!_isShown) return;
        const float seconds = _timeService->GetTimer(_timerTag);
        // A negative time leaves the last text standing, while exactly 0 is still written.
        if (seconds >= 0) _timerText->SetText(_timeService->GetTimeFormat(seconds, false));
    }
};

/// Which panel of a free reward's button is up: claim it, wait for it, come back tomorrow, or done for good.
class ToggleFreeRewardElementView final : public ElementView {
    KRInject<TimeService> _timeService{*this};
    KRInject<RewardService> _rewardService{*this};
    KRTag _rewardTag;
    bool _isOneOff = false;
    Ref<Button> _button;
    Ref<SceneObject> _claimPanelObject;
    Ref<SceneObject> _timerPanelObject;
    Ref<SceneObject> _maxPanelObject;
    Ref<SceneObject> _tickObject;
    KR_DERIVED_FIELDS(ElementView, Required(_rewardTag), _isOneOff, Required(_button), Required(_claimPanelObject),
                      Required(_timerPanelObject), Required(_maxPanelObject), Optional(_tickObject));

    bool _isShown = false;

    void ShowScreenCallback() override { _isShown = true; }
    void CloseScreenCallback() override { _isShown = false; }

    // Openings are tested before the timer, so a reward that is used up never shows a countdown.
    // With openings left, a timer of 30 gives the timer panel, and 0 or less gives the claim
    // panel. With none left, _isOneOff chooses between the tick and the "max" panel. The button
    // can be pressed only while the claim panel is up.
    void OnUpdate() override {
        if (!_isShown) return;
        enum class Panel { Claim, Timer, Max, Tick } panel;
        if (!_rewardService->ExistOpenCount(_rewardTag))
            panel = _isOneOff ? Panel::Tick : Panel::Max;
        else
            panel = _timeService->GetTimer(_rewardTag) <= 0 ? Panel::Claim : Panel::Timer;
        Switch(_tickObject, panel == Panel::Tick);
        Switch(_claimPanelObject, panel == Panel::Claim);
        Switch(_timerPanelObject, panel == Panel::Timer);
        Switch(_maxPanelObject, panel == Panel::Max);
        if (_button->IsInteractable() != (panel == Panel::Claim)) _button->SetInteractable(panel == Panel::Claim);
    }

    // Tolerates null because the tick object is optional; a one-off reward without it ends with no
    // panel up. Unchanged objects are left alone, as this runs at every update.
    static void Switch(const Ref<SceneObject>& object, bool isShown) {
        if (object && object->IsActive() != isShown) object->SetActive(isShown);
    }
};

/// The shop's badge: up while a free reward has not been taken today.
class ShopNotificatorElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    Ref<SceneObject> _notificatorGraphic;
    std::vector<KRTag> _rewards;
    KR_DERIVED_FIELDS(ElementView, Required(_notificatorGraphic), _rewards);

    // Worked out once a showing, from the counts alone: a reward opened 0 times raises the badge,
    // whatever its timer says. An empty list keeps the badge down.
    void ShowScreenCallback() override {
        bool isWaiting = false;
        for (const KRTag& reward : _rewards) isWaiting = isWaiting || _rewardService->GetOpenCount(reward) < 1;
        _notificatorGraphic->SetActive(isWaiting);
    }
};

/// Where the drop chances of a loot box show: beside the button that was pressed last.
class BoosterInfoElementView final : public ElementView {
public:
    // Has to be called before the popup's screen shows, since ShowScreenCallback reads the target
    // only then. The target is static, so all popups of this type share it and the last call wins.
    static void Setup(Ref<RectTransform> rect) { _target = rect; }

private:
    static constexpr float kEdgeRoom = 50;  // canvas units

    inline static Ref<RectTransform> _target;  ///< Weak: a button that is gone leaves the popup where it is.

    KRInject<LootBoxService> _lootBoxService{*this};
    Ref<RectTransform> _contentRect;
    Ref<RectTransform> _cornerRect;
    Vec2 _offset;
    float _widthOffset = 0;
    Ref<Text> _cardCountText;
    Ref<Text> _uniqueCardCountText;
    Ref<KRView> _mainCardInfoElementView;
    std::vector<Ref<KRView>> _cardInfoElementView;
    KR_DERIVED_FIELDS(ElementView, Required(_contentRect), Required(_cornerRect), _offset, _widthOffset,
                      Optional(_cardCountText), Optional(_uniqueCardCountText), Optional(_mainCardInfoElementView),
                      _cardInfoElementView);

    void ShowScreenCallback() override {
        if (!_target) return;
        const Ref<RectTransform> self = GetObject().GetComponent<RectTransform>();
        if (!self) return;
        // Converts the button's position into the popup's own space, then adds the offset. The
        // position is set outright rather than moved, so repeated showings do not drift.
        self->SetAnchoredPosition(SwitchToRectTransform(*_target, *self) + _offset);
        const float x = self->AnchoredPosition().x;
        const Ref<SceneObject> parentObject = GetObject().Parent();
        const Ref<RectTransform> parent = parentObject ? parentObject->GetComponent<RectTransform>() : nullptr;
        const float halfWidth = parent ? parent->Size().x * 0.5f : 0;
        // Mirrors only right of the centre, and only with more than kEdgeRoom left to the parent's
        // edge. In a parent 1000 wide, x = 300 leaves 500 - 300 = 200 and mirrors; x = 470 leaves
        // 30 and does not. Without a parent rectangle the half width is 0, so the popup is never
        // mirrored.
        const bool isMirrored = x > 0 && halfWidth - x > kEdgeRoom;
        _cornerRect->GetObject().SetLocalScale(Vec3(isMirrored ? -1 : 1, 1, 1));
        // The content shifts to the side that matches the flipped corner and keeps its height.
        _contentRect->SetAnchoredPosition(
            {isMirrored ? -_widthOffset : _widthOffset, _contentRect->AnchoredPosition().y});
    }
};

/// Opens the drop chances of its loot box, beside itself.
class ShowBoosterInfoButtonView final : public ButtonView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRTag _lootBoxTag;
    KR_DERIVED_FIELDS(ButtonView, Required(_lootBoxTag));

    Ref<RectTransform> _rect;

    void OnWake() override {
        ButtonView::OnWake();
        _rect = GetObject().GetComponent<RectTransform>();
    }

    // Stores both choices ahead of the click itself, because the popup places itself by the
    // rectangle and its cards read the selected loot box as their screen shows.
    void PreButtonClick() override {
        _lootBoxService->SelectLootBox(_lootBoxTag);
        BoosterInfoElementView::Setup(_rect);
    }
};

/// The chance of one rarity in the selected loot box. Given a screen, it sets itself up for its rarity as that shows.
class BoosterCardInfoElementView final : public KRView {
public:
    void Setup(Rarity rarity) {
        if (_iconImage) _iconImage->SetSprite(_viewsService->GetCardIcon(rarity));
        _chanceText->SetColor(_viewsService->GetCardTextColor(rarity));
        // The chance is that of the box selected at this moment, so SelectLootBox has to come
        // before Setup.
        const float chance = _lootBoxService->GetRarityChanceInLootBox(_lootBoxService->GetSelectedLootBox(), rarity);
        const float percent = chance * 100.0f;  // single precision, so that 0.135 comes to a little above 13.5
        // std::nearbyint rounds halves to the even number in the default rounding mode: 0.125
        // comes to exactly 12.5 and shows 12%, while 0.135 shows 14%. Each rarity is rounded
        // alone, so the percentages need not add up to 100, and a chance of 0.004 reads 0%.
        _chanceText->SetText(
            fmt::format("{0}\n{1}%", _viewsService->GetRarityText(rarity), static_cast<int>(std::nearbyint(percent))));
    }

private:
    // A card without a target screen does not subscribe, and is filled only when its owner calls
    // Setup. The signal comes for other screens as well, hence the comparison; with no loot box
    // selected, the card keeps what it last showed.
    void PostInit() override {
        if (_targetScreen.IsAbsent()) return;
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen& screen) {
            if (screen == _targetScreen && !_lootBoxService->GetSelectedLootBox().IsAbsent()) Setup(_rarity);
        });
    }

    KRInject<IKRUIService> _uiService{*this};
    KRInject<ViewsService> _viewsService{*this};
    KRInject<LootBoxService> _lootBoxService{*this};
    Ref<Image> _iconImage;
    Ref<Text> _chanceText;
    KRScreen _targetScreen;
    Rarity _rarity = Rarity::Common;
    KR_FIELDS(Optional(_iconImage), Required(_chanceText), _targetScreen, _rarity);
};

/// How many more openings of a loot box bring its guaranteed rarity.
class LootBoxGuaranteeDescriptionElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<ViewsService> _viewsService{*this};
    KRTag _lootBoxTag;
    Ref<Text> _descriptionText;
    KR_DERIVED_FIELDS(ElementView, Required(_lootBoxTag), Required(_descriptionText));

    Scope _following;

    void ShowScreenCallback() override {
        _following.End();
        // Follows openings only while the screen is up, and only those of its own box. Anything
        // opened in the meantime is covered by the UpdateView that ends each showing's setup.
        _lootBoxService->LootBoxOpened.Subscribe(_following, [this](const KRTag& tag) {
            if (tag == _lootBoxTag) UpdateView();
        });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    void UpdateView() const {
        const Rarity rarity = _lootBoxService->GetLootBoxRarity(_lootBoxTag);
        // Fetches the template anew each time, since the placeholders are gone once filled in.
        // They are found by name, so a translation may place them in either order, repeat them or
        // leave one out.
        std::string text = _viewsService->GetGuaranteeLocalizationText();
        Replace(text, "{RARITY}",
                fmt::format("<color=#{}>{}</color>", ToHex(_viewsService->GetRarityTextColor(rarity)),
                            _viewsService->GetRarityText(rarity)));
        Replace(text, "{COUNT}",
                fmt::format("<color=yellow>{0}</color>", _lootBoxService->GetLootBoxGuaranteeValue(_lootBoxTag)));
        _descriptionText->SetText(text);
    }

    // Replaces every occurrence in place. The search goes on behind the inserted value, so a value
    // that contains the placeholder cannot loop forever: "{COUNT}/{COUNT}" with "5" becomes
    // "5/{COUNT}", then "5/5". The placeholder must not be empty, as an empty one matches
    // everywhere.
    static void Replace(std::string& text, std::string_view placeholder, const std::string& value) {
        for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + value.size()))
            text.replace(at, placeholder.size(), value);
    }
};

}  // namespace

// Lists the concrete views only: IOfferItem is abstract and is represented by its two
// implementations. A view added above has to be entered here as well.
void RegisterShopViews(TypeRegistry& types) {
    types.Add<OfferItem, CustomDigitsOfferItem, ShopOfferElementView, ProductPriceElementView, ShopSectionElementView,
              OffersContainerView, ShopGemsOfferElementView, BuyForGemsButtonView, FreeRewardRewardElementView,
              FreeRewardClaimButtonView, FreeRewardTimerElementView, ToggleFreeRewardElementView,
              ShopNotificatorElementView, BoosterInfoElementView, ShowBoosterInfoButtonView, BoosterCardInfoElementView,
              LootBoxGuaranteeDescriptionElementView>();
}

}  // namespace game
