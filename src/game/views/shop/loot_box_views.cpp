
#include <cmath>
#include <optional>

#include "engine/assets/type_registry.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/core/views_service.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/shop/shop_views.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// The box that the opening screen shows: the one opened last. Absent before any opening.
KRTag OpenedBox(const LootBoxService& lootBoxes) { return lootBoxes.GetOpenedLootBoxTag(); }

/// How many boxes of its kind the player holds.
class LootBoxCountElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRTag _lootBoxTag;
    Ref<Text> _lootBoxCountText;
    KR_DERIVED_FIELDS(ElementView, Required(_lootBoxTag), Required(_lootBoxCountText));

    Scope _following;

    void ShowScreenCallback() override {
        _following.End();
        _lootBoxService->LootBoxAdded.Subscribe(_following, [this](const KRTag&) { UpdateView(); });
        _lootBoxService->LootBoxOpened.Subscribe(_following, [this](const KRTag&) { UpdateView(); });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    void UpdateView() const {
        _lootBoxCountText->SetText(std::to_string(_lootBoxService->GetLootBoxCount(_lootBoxTag)));
    }
};

/// Opens a box before anyone hears of the press, so that the opening screen finds the result when it shows.
/// It cannot be pressed without a box. With no tag of its own, it opens another of the box opened last.
class OpenLootBoxButtonView final : public ButtonView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRTag _lootBoxTag;
    KR_DERIVED_FIELDS(ButtonView, _lootBoxTag);

    void PostInit() override {
        ButtonView::PostInit();
        _lootBoxService->LootBoxAdded.Subscribe(*this, [this](const KRTag&) { UpdateView(); });
        _lootBoxService->LootBoxOpened.Subscribe(*this, [this](const KRTag&) { UpdateView(); });
        _uiService->OnShowScreen.Subscribe(*this, [this](const KRScreen&) { UpdateView(); });
        UpdateView();
    }

    KRTag Box() const { return _lootBoxTag.IsAbsent() ? OpenedBox(*_lootBoxService) : _lootBoxTag; }

    void UpdateView() const {
        const KRTag box = Box();
        if (_button) _button->SetInteractable(!box.IsAbsent() && _lootBoxService->GetLootBoxCount(box) > 0);
    }

    void PreButtonClick() override {
        const KRTag box = Box();
        if (!box.IsAbsent()) _lootBoxService->OpenLootBox(box);
    }
};

/// Whether one more box of the kind opened last can be bought, and for how much. Boxes are priced in different
/// items, so the price's icon, where there is one, shows which.
class LootBoxBuyButtonControlElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<IItemService<int>> _itemService{*this};
    Ref<Button> _buyButton;
    Ref<Text> _priceText;
    Ref<Image> _priceIcon;
    KR_DERIVED_FIELDS(ElementView, Required(_buyButton), Required(_priceText), _priceIcon);

    Scope _following;

    void ShowScreenCallback() override {
        _following.End();
        _itemService->ItemChanged.Subscribe(_following, [this](const KRTag&) { UpdateView(); });
        UpdateView();
    }

    void CloseScreenCallback() override { _following.End(); }

    void UpdateView() const {
        const KRTag box = OpenedBox(*_lootBoxService);
        if (box.IsAbsent()) {
            _buyButton->SetInteractable(false);
            return;
        }
        const ItemData& price = _lootBoxService->GetLootBoxPrice(box);
        _buyButton->SetInteractable(_itemService->Get(price.ItemTag) >= price.Value);
        _priceText->SetText(fmt::format("x{0}", price.Value));
        if (_priceIcon) _priceIcon->SetSprite(_itemService->GetIcon(price.ItemTag));
    }
};

/// Buys one more box of the kind opened last, and only with its price in the wallet.
class BuyLootBoxButtonView final : public ButtonView {
    KRInject<LootBoxService> _lootBoxService{*this};

    void ButtonClick() override {
        const KRTag box = OpenedBox(*_lootBoxService);
        if (!box.IsAbsent()) _lootBoxService->BuyLootBox(box);
    }
};

/// The closed chest shakes, squashes and jumps up to where the open one stands.
class LootBoxChestElementView final : public ElementView {
public:
    Signal<> AnimationCompleted;

private:
    static constexpr float kDelay = 0.3f;          // seconds
    static constexpr float kLiftDuration = 0.15f;  // seconds
    static constexpr float kSquash = 0.75f;
    static constexpr float kStretch = 1.2f;

    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _chestClosedImage;
    Ref<Image> _chestOpenedImage;
    Ref<SceneObject> _shadowTransform;
    KR_DERIVED_FIELDS(ElementView, Required(_chestClosedImage), Required(_chestOpenedImage),
                      Required(_shadowTransform));

    /// World; where the closed chest stood when it last began to lift. Absent before the first lift.
    std::optional<Vec3> _startPosition;
    float _openY = 0;  ///< World; the height that the lift ends at.
    Tween _sequence;

    void ShowScreenCallback() override {
        const KRTag box = OpenedBox(*_lootBoxService);
        if (box.IsAbsent()) return;
        _chestClosedImage->SetSprite(_viewsService->GetLootBoxCloseSprite(box));
        _chestOpenedImage->SetSprite(_viewsService->GetLootBoxOpenSprite(box));
        Play();
    }

    void CloseScreenCallback() override {
        _sequence.Stop();
        if (_startPosition) Chest().SetPosition(*_startPosition);
    }

    SceneObject& Chest() const { return _chestClosedImage->GetObject(); }

    void Play() {
        Ref<SceneObject> chest = &Chest();
        const auto out = [](Tween tween) { return tween.Ease(Ease::OutCubic); };
        _sequence.Stop();
        _sequence = Tween::Sequence(*this)
                        .AppendInterval(kDelay)
                        .Append(out(Tween::LocalRotate(chest, Tween::Z, -3, 0.08f)))
                        .Append(out(Tween::LocalRotate(chest, Tween::Z, 6.5f, 0.12f)))
                        .Append(out(Tween::LocalRotate(chest, Tween::Z, 0, 0.1f)))
                        .Append(out(Tween::Scale(chest, Tween::Y, kSquash, kLiftDuration * 0.2f)))
                        .Join(out(Tween::Scale(_shadowTransform, Tween::X, kStretch, kLiftDuration * 0.2f)))
                        .AppendInterval(0.1f)
                        .Append(out(Lift()))
                        .Join(out(Tween::Scale(chest, Tween::Y, 1, kLiftDuration * 0.2f)))
                        .Join(out(Tween::Scale(_shadowTransform, Tween::X, 1, kLiftDuration)))
                        .OnComplete(*this, [this] { AnimationCompleted.Raise(); });
    }

    /// Both heights are read as the lift begins: when the screen starts to show, it has not been laid out yet.
    Tween Lift() {
        const auto begin = [this] {
            _startPosition = Chest().Position();
            _openY = _chestOpenedImage->GetObject().Position().y;
            return 0.0f;
        };
        const auto rise = [this](float part) {
            Vec3 position = Chest().Position();
            position.y = std::lerp(_startPosition->y, _openY, part);
            Chest().SetPosition(position);
        };
        return Tween::Property<float>(Chest(), begin, rise, 1, kLiftDuration);
    }
};

/// Something that the opening brings in once the chest has jumped.
struct AnimationObject {
    Ref<SceneObject> gameObject;
    float duration = 0.3f;  ///< Seconds.
    float delay = 0;        ///< Seconds.
    KR_FIELDS(Required(gameObject), duration, delay);
};

/// Swaps the closed chest for what came out of it.
class LootBoxOpenAnimationHandlerElementView final : public ElementView {
    Ref<LootBoxChestElementView> _lootBoxChestElement;
    std::vector<AnimationObject> _objectsForHide;
    std::vector<AnimationObject> _objectsForShow;
    Ease _ease = Ease::OutBack;
    KR_DERIVED_FIELDS(ElementView, Required(_lootBoxChestElement), _objectsForHide, _objectsForShow, _ease);

    void PostInit() override {
        ElementView::PostInit();
        _lootBoxChestElement->AnimationCompleted.Subscribe(*this, [this] { OnAnimationCompleted(); });
    }

    void ShowScreenCallback() override {
        for (const auto& item : _objectsForHide) item.gameObject->SetActive(true);
        for (const auto& item : _objectsForShow) {
            Tween::StopAll(item.gameObject);
            item.gameObject->SetActive(false);
        }
    }

    void OnAnimationCompleted() const {
        for (const auto& item : _objectsForHide) item.gameObject->SetActive(false);
        for (const auto& item : _objectsForShow) {
            item.gameObject->SetActive(true);
            item.gameObject->SetLocalScale(kZero);
            // In a sequence of the handler's own, so that it ends with the handler.
            Tween::Sequence(*this)
                .AppendInterval(item.delay)
                .Append(Tween::Scale(item.gameObject, kOne, item.duration).Ease(_ease));
        }
    }
};

/// The gear that came out: its picture, its kind and its rarity's backdrop.
class LootBoxStuffElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    Ref<Image> _background;
    KR_DERIVED_FIELDS(ElementView, Required(_stuffIcon), Optional(_groupIcon), Optional(_background));

    void ShowScreenCallback() override {
        if (OpenedBox(*_lootBoxService).IsAbsent()) return;
        const StuffPiece piece = _lootBoxService->GetOpenedLootBoxData();
        if (_groupIcon) _groupIcon->SetSprite(_stuffService->GetIconType(_stuffService->GetStuffGroup(piece.stuff)));
        if (_background) _background->SetSprite(_viewsService->GetRarityCellBackground(piece.rarity));
        _stuffIcon->SetSprite(_stuffService->GetIcon(piece.stuff));
    }
};

/// The rarity and the name of the gear that came out, in the rarity's colour.
class LootBoxStuffRarityElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<ViewsService> _viewsService{*this};
    KRInject<KRStuffService> _stuffService{*this};
    Ref<Text> _rarityText;
    Ref<Text> _nameText;
    KR_DERIVED_FIELDS(ElementView, Required(_rarityText), Required(_nameText));

    void ShowScreenCallback() override {
        if (OpenedBox(*_lootBoxService).IsAbsent()) return;
        const StuffPiece piece = _lootBoxService->GetOpenedLootBoxData();
        const Color color = _viewsService->GetRarityTextColor(piece.rarity);
        _rarityText->SetColor(color);
        _rarityText->SetText(_viewsService->GetRarityText(piece.rarity));
        _nameText->SetColor(color);
        _nameText->SetText(_stuffService->GetName(piece.stuff));
    }
};

/// The two halves of the box's wrapping.
class PackChangeElementView final : public ElementView {
    KRInject<LootBoxService> _lootBoxService{*this};
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _upperPartImage;
    Ref<Image> _bottomPartImage;
    KR_DERIVED_FIELDS(ElementView, Required(_upperPartImage), Required(_bottomPartImage));

    void ShowScreenCallback() override {
        const KRTag box = OpenedBox(*_lootBoxService);
        if (box.IsAbsent()) return;
        _upperPartImage->SetSprite(_viewsService->GetLootBoxCloseSprite(box));
        _bottomPartImage->SetSprite(_viewsService->GetLootBoxCloseSprite(box));
    }
};

}  // namespace

void RegisterLootBoxViews(TypeRegistry& types) {
    types.Add<LootBoxCountElementView, OpenLootBoxButtonView, LootBoxBuyButtonControlElementView, BuyLootBoxButtonView,
              LootBoxChestElementView, LootBoxOpenAnimationHandlerElementView, LootBoxStuffElementView,
              LootBoxStuffRarityElementView, PackChangeElementView>();
}

}  // namespace game
