/*
 * Fills a comrade's card from many small views, each of which shows one fact or handles one
 * button. SetupAll hands the comrade to the parts, and those built on WaitingComradePart fill
 * themselves once their services are injected. The comrade service is their common source, and the
 * level and upgrade parts also listen to its events, so they redraw without another Setup. A part
 * may be handed an unset comrade: some images are then emptied, while most other parts keep what
 * they showed.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/services/core/views_service.h"
#include "game/views/comrades/comrade_card.h"
#include "korvane/localization/localization_service.h"
#include "korvane/ui/button_view.h"

namespace game {

ComradeSetups GatherComradeSetups(const SceneObject& root, Inactive inactive) {
    return root.GetComponentsInChildren<IComradeSetup>(inactive);
}

void SetupAll(const ComradeSetups& parts, const KRComrade& comrade) {
    for (const Ref<IComradeSetup>& part : parts) {
        // An empty Ref is skipped, and the parts after it are still filled.
        if (part) part->Setup(comrade);
    }
}

namespace {

/// A part that a card made at run time may hand its comrade before it has been injected: it fills once it has.
class WaitingComradePart : public KRView, public IComradeSetup {
public:
    // Kept runs within this call, while Fill may come frames later. A part whose event handlers
    // need the comrade in between has to store it in Kept.
    void Setup(KRComrade comrade) override {
        Kept(comrade);
        FillWhenInjected(comrade);
    }

protected:
    /// Before the wait: for a part that keeps its comrade first.
    virtual void Kept(const KRComrade&) {}
    // Called for an unset comrade too, so each override has to test IsSet before it asks the
    // service about it.
    virtual void Fill(const KRComrade& comrade) = 0;

    KRInject<KRComradeService> _comradeService{*this};

private:
    // Takes the comrade by value: the coroutine can outlive Setup, whose own parameter is gone by
    // the time the wait ends.
    Task<> FillWhenInjected(KRComrade comrade) {
        co_await WaitUntil([this] { return IsInjected(); });
        Fill(comrade);
    }
};

// Moves and sizes the image as well as setting its sprite, since the service holds a place for
// each comrade's icon.
class ComradeIconElementView final : public WaitingComradePart {
    Ref<Image> _iconImage;
    KR_FIELDS(Required(_iconImage));

    void Fill(const KRComrade& comrade) override {
        // Leaves before the rectangle is touched, so an emptied icon keeps the place of the last
        // comrade.
        if (!comrade.IsSet()) return _iconImage->SetSprite({});
        _iconImage->SetSprite(_comradeService->GetIcon(comrade));
        // x and y become the anchored position and width and height the size: {10, 20, 100, 80}
        // puts a 100 by 80 icon at (10, 20).
        const Rect place = _comradeService->GetIconRectInfo(comrade);
        RectTransform& rect = RectTransform::Of(_iconImage->GetObject());
        rect.SetAnchoredPosition({place.x, place.y});
        rect.SetSize({place.width, place.height});
    }
};

// Unlike ComradeIconElementView, it leaves the rectangle alone, so the icon fits whatever frame
// the layout gives it.
class ComradePreviewIconElementView final : public WaitingComradePart {
    Ref<Image> _iconImage;
    KR_FIELDS(Required(_iconImage));

    void Fill(const KRComrade& comrade) override {
        _iconImage->SetSprite(comrade.IsSet() ? _comradeService->GetIcon(comrade) : Sprite{});
    }
};

/// Lit only behind a comrade who has joined.
class ComradeIconBackgroundElementView final : public WaitingComradePart {
    Ref<SceneObject> _backgroundObject;
    KR_FIELDS(Required(_backgroundObject));

    void Fill(const KRComrade& comrade) override {
        // An unset comrade leaves the background as it was, lit or not.
        if (comrade.IsSet()) _backgroundObject->SetActive(_comradeService->IsUnlock(comrade));
    }
};

class ComradeNameElementView final : public WaitingComradePart {
    Ref<Text> _comradeNameText;
    KR_FIELDS(Required(_comradeNameText));

    void Fill(const KRComrade& comrade) override {
        // The name of the last comrade stays when the choice is empty; a card that must look blank
        // has to hide this label by other means.
        if (comrade.IsSet()) _comradeNameText->SetText(_comradeService->GetName(comrade));
    }
};

class ComradeDescriptionElementView final : public WaitingComradePart {
    Ref<Text> _comradeDescriptionText;
    KR_FIELDS(Required(_comradeDescriptionText));

    void Fill(const KRComrade& comrade) override {
        if (comrade.IsSet()) _comradeDescriptionText->SetText(_comradeService->GetDescription(comrade));
    }
};

/// Filled at once: a card that is made at run time must not carry it, since it is not injected by then.
class ComradeAbilityTitleElementView final : public KRView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<Text> _titleText;
    KR_FIELDS(Required(_titleText));

    KRComrade _comrade;

    void Setup(KRComrade comrade) override {
        _comrade = comrade;
        // The service is used straight away, without the wait of the other parts. With an unset
        // comrade it is not touched at all.
        if (comrade.IsSet()) _titleText->SetText(_comradeService->GetAbilityTitle(comrade));
    }
};

// Like the ability title, it does not wait for injection, so it must be injected before it is
// handed a comrade.
class ComradeAbilityDescriptionElementView final : public KRView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<Text> _descriptionText;
    KR_FIELDS(Required(_descriptionText));

    KRComrade _comrade;

    void Setup(KRComrade comrade) override {
        _comrade = comrade;
        if (comrade.IsSet()) _descriptionText->SetText(_comradeService->GetAbilityDescription(comrade));
    }
};

/// A part that shows the comrade's rarity through the view data.
class RarityComradePart : public WaitingComradePart {
protected:
    // Injected into the same view as the comrade service, so the wait before Fill covers both.
    KRInject<ViewsService> _viewsService{*this};
};

class ComradeRarityInfoElementView final : public RarityComradePart {
    Ref<Text> _titleText;
    Ref<Image> _backgroundImage;
    KR_FIELDS(Required(_titleText), _backgroundImage);

    KRComrade _comrade;

    void Kept(const KRComrade& comrade) override { _comrade = comrade; }

    void Fill(const KRComrade& comrade) override {
        if (!comrade.IsSet()) return;
        const Rarity rarity = _comradeService->GetRarity(comrade);
        _titleText->SetText(_viewsService->GetRarityText(rarity));
        // The background is the one field here that content may leave out; the rarity's text is
        // shown either way.
        if (_backgroundImage) _backgroundImage->SetSprite(_viewsService->GetRarityTextBackground(rarity));
    }
};

class ComradeBackgroundRarityElementView final : public RarityComradePart {
    Ref<Image> _backgroundImage;
    KR_FIELDS(Required(_backgroundImage));

    void Fill(const KRComrade& comrade) override {
        // The rarity is only looked up for a set comrade; an empty choice clears the sprite
        // instead of keeping the last rarity's.
        _backgroundImage->SetSprite(comrade.IsSet()
                                        ? _viewsService->GetRarityComradeBackground(_comradeService->GetRarity(comrade))
                                        : Sprite{});
    }
};

class ComradeBorderRarityElementView final : public RarityComradePart {
    Ref<Image> _borderImage;
    KR_FIELDS(Required(_borderImage));

    void Fill(const KRComrade& comrade) override {
        _borderImage->SetSprite(
            comrade.IsSet() ? _viewsService->GetRarityBorderBackground(_comradeService->GetRarity(comrade)) : Sprite{});
    }
};

// Tints one shared sprite by rarity, where ComradeBackgroundRarityElementView swaps the sprite
// itself.
class ComradeBackgroundColorElementView final : public RarityComradePart {
    Ref<Image> _backgroundImage;
    KR_FIELDS(Required(_backgroundImage));

    void Fill(const KRComrade& comrade) override {
        // The last colour stays for an empty choice, as there is no neutral one to go back to.
        if (!comrade.IsSet()) return;
        _backgroundImage->SetColor(_viewsService->GetRarityComradeBackgroundColor(_comradeService->GetRarity(comrade)));
    }
};

class ComradeLevelBackgroundElementView final : public RarityComradePart {
    Ref<Image> _backgroundImage;
    KR_FIELDS(Required(_backgroundImage));

    KRComrade _comrade;

    void Fill(const KRComrade& comrade) override {
        if (!comrade.IsSet()) return;
        // A separate lookup from the card background's colour, so the level badge can differ from
        // the card behind it.
        _backgroundImage->SetColor(_viewsService->GetRarityLevelBackground(_comradeService->GetRarity(comrade)));
        _comrade = comrade;
    }
};

/// "Level 3", or the top level's word; hidden while the comrade has not joined.
class ComradeLevelElementView final : public WaitingComradePart {
    KRInject<IKRLocalizationService> _localizationService{*this};
    KRLocalizationKey _levelKey;
    KRLocalizationKey _maxLevelKey;
    Ref<Text> _comradeLevelText;
    KR_FIELDS(Required(_levelKey), Required(_maxLevelKey), Required(_comradeLevelText));

    KRComrade _comrade;

    void PostInit() override {
        // The selection may be another card's comrade; UpdateView compares it with this card's own
        // and ignores it if they differ.
        _comradeService->ComradeSelected.Subscribe(*this,
                                                   [this] { UpdateView(_comradeService->GetSelectedComrade()); });
        // Passes the card's own comrade, so every upgrade redraws this label, whichever comrade
        // was upgraded.
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] { UpdateView(_comrade); });
    }

    void Fill(const KRComrade& comrade) override {
        if (!comrade.IsSet()) return;
        // Has to be stored before UpdateView, which does nothing for a comrade other than
        // `_comrade`.
        _comrade = comrade;
        UpdateView(comrade);
    }

    void UpdateView(const KRComrade& comrade) const {
        // Also covers an event that arrives before the first Fill, when there is no comrade to
        // show yet.
        if (!_comrade.IsSet() || comrade != _comrade) return;
        _comradeLevelText->GetObject().SetActive(_comradeService->IsUnlock(_comrade));
        // The service counts levels from 0, so a stored 2 is shown as 3. Without a further upgrade
        // the number gives way to the top level's word. The text is set even while the label is
        // hidden.
        _comradeLevelText->SetText(_comradeService->ExistUpgrade(_comrade)
                                       ? Format("{0} {1}", _localizationService->GetTextByKey(_levelKey),
                                                _comradeService->GetLevel(_comrade) + 1)
                                       : _localizationService->GetTextByKey(_maxLevelKey));
    }
};

/// Whether the comrade can go up a level now: a full bar with a lit arrow, or the top level's word.
class ComradeCardsSliderElementView final : public WaitingComradePart {
    // These two are positions in both sprite lists, so content has to list the payable look first.
    static constexpr int kPayable = 0;
    static constexpr int kNotPayable = 1;

    KRInject<IKRLocalizationService> _localizationService{*this};
    KRLocalizationKey _upgradeKey;
    KRLocalizationKey _maxKey;
    Ref<SceneObject> _containerObject;
    Ref<Slider> _cardSlider;
    Ref<Text> _cardCountText;
    Ref<Image> _cardForegroundImage;
    Ref<Image> _arrowImage;
    std::vector<Sprite> _cardForegroundSprites;
    std::vector<Sprite> _arrowSprites;
    KR_FIELDS(Required(_upgradeKey), Required(_maxKey), _containerObject, Required(_cardSlider),
              Required(_cardCountText), Required(_cardForegroundImage), Required(_arrowImage), _cardForegroundSprites,
              _arrowSprites);

    KRComrade _comrade;

    void PostInit() override {
        _comradeService->ComradeUpgraded.Subscribe(*this, [this] {
            // An upgrade may be announced before the card has been given a comrade.
            if (_comrade.IsSet()) UpdateView();
        });
    }

    void Kept(const KRComrade& comrade) override {
        // Stored before the wait, so an upgrade in the meantime already draws the new comrade. An
        // unset one is dropped, and the card goes on following the last.
        if (comrade.IsSet()) _comrade = comrade;
    }

    void Fill(const KRComrade& comrade) override {
        // UpdateView draws `_comrade`, not the argument: if Setup was called twice during the
        // wait, both fills show the later comrade.
        if (comrade.IsSet()) UpdateView();
    }

    // There are three outcomes. Payable: full bar, upgrade text, first sprites, arrow shown. Not
    // payable yet: empty bar, upgrade text, second sprites, arrow shown. Top level: full bar, top
    // level's word, second foreground sprite, arrow hidden.
    void UpdateView() const {
        if (_containerObject) _containerObject->SetActive(_comradeService->IsUnlock(_comrade));
        const bool canPay = _comradeService->CanUpgrade(_comrade);
        const bool hasNext = _comradeService->ExistUpgrade(_comrade);
        // The bar is never partly filled: it tells whether the upgrade can be paid, not how much
        // is still lacking.
        _cardSlider->SetValue(canPay || !hasNext ? 1 : 0);
        _cardCountText->SetText(_localizationService->GetTextByKey(hasNext ? _upgradeKey : _maxKey));
        const std::size_t look = canPay && hasNext ? kPayable : kNotPayable;
        // A list that is too short leaves the image as it is. With a single sprite, the not
        // payable look (1) is skipped.
        if (look < _cardForegroundSprites.size()) _cardForegroundImage->SetSprite(_cardForegroundSprites[look]);
        _arrowImage->GetObject().SetActive(hasNext);
        if (look < _arrowSprites.size()) _arrowImage->SetSprite(_arrowSprites[look]);
    }
};

/// Selects its card's comrade, whose panel follows the selection.
class ShowComradeInfoButtonView final : public ButtonView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    KRComrade _comrade;

    void Setup(KRComrade comrade) override { _comrade = comrade; }

    void PreButtonClick() override {
        // A button on an empty card leaves the current selection alone.
        if (_comrade.IsSet()) _comradeService->SelectComrade(_comrade);
    }
};

/// Takes its card's comrade out of the deck. The slot is read when the card is filled.
class ComradeUnequipButtonView final : public ButtonView, public IComradeSetup {
    KRInject<KRComradeService> _comradeService{*this};
    int _slotID = KRComradeService::kNoSlot;

    void Setup(KRComrade comrade) override { ReadSlot(comrade); }

    Task<> ReadSlot(KRComrade comrade) {
        co_await WaitUntil([this] { return IsInjected(); });
        // Reset first, so that a card refilled with an unset comrade does not keep the slot of the
        // one before.
        _slotID = KRComradeService::kNoSlot;
        // The slot comes back through the second argument, which is why the returned answer is not
        // needed.
        if (comrade.IsSet()) _comradeService->IsEquip(comrade, _slotID);
    }

    void PreButtonClick() override { UnequipLater(); }

    /// A frame on at the soonest, after the screens service has heard of the press.
    Task<> UnequipLater() {
        co_await PollUntil([this] { return IsInjected(); });
        // Read after the wait, so a Setup that finishes in between decides the slot. Slot 0 is a
        // real one, hence the test for 0 or more.
        if (_slotID >= 0) _comradeService->Unequip(_slotID);
    }
};

}  // namespace

// Nearly all of these classes are local to this file, so a new part has to be added to this list
// to be registered.
void RegisterComradeCardViews(TypeRegistry& types) {
    types.Add<ComradeCollectionCardControllerView, ComradeIconElementView, ComradePreviewIconElementView,
              ComradeIconBackgroundElementView, ComradeNameElementView, ComradeDescriptionElementView,
              ComradeAbilityTitleElementView, ComradeAbilityDescriptionElementView, ComradeRarityInfoElementView,
              ComradeBackgroundRarityElementView, ComradeBorderRarityElementView, ComradeBackgroundColorElementView,
              ComradeLevelBackgroundElementView, ComradeLevelElementView, ComradeCardsSliderElementView,
              ShowComradeInfoButtonView, ComradeUnequipButtonView>();
}

}  // namespace game
