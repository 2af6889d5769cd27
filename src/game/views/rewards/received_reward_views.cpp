/*
 * Shows the rewards that were just granted, one to a cell. When the screen shows, the holder takes
 * the receivers from RewardService, merges the plain items and hands one receiver to each cell in
 * use. A cell finds the kind of its receiver by dynamic cast, switches on the matching sub-view
 * and passes the receiver on. Sub-views that need an injected service fill themselves in a
 * coroutine that first waits for the injection, since a cell may have been activated only a moment
 * before. Closing the screen hides the cells again.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/core/wait.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/core/views_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/reward_service.h"
#include "game/views/common/element_view.h"
#include "game/views/result/collected_cells.h"
#include "game/views/rewards/offer_views.h"
#include "game/views/rewards/reward_receiver_cell.h"

namespace game {
namespace {

/// A cell's picture of one kind of reward. A cell shown just now may be filled before it has been injected.
class ReceiverElementView : public KRView {
public:
    // Takes shared ownership, because a sub-view may use the receiver only later, after its wait.
    virtual void SetupView(std::shared_ptr<IRewardReceiver> receiver) = 0;

protected:
    // Has to be awaited before an injected service is used in a fill.
    Task<> WhenInjected() {
        co_await WaitUntil([this] { return IsInjected(); });
    }
};

// For callers that already know the kind. A receiver of another kind makes the reference cast
// throw std::bad_cast, so the choice in ViewFor and the type named by the sub-view have to match.
template <class Receiver>
const Receiver& As(const IRewardReceiver& receiver) {
    return dynamic_cast<const Receiver&>(receiver);
}

class ItemRewardReceiverElementView : public ReceiverElementView {
public:
    void SetupView(std::shared_ptr<IRewardReceiver> receiver) override { Fill(std::move(receiver)); }

protected:
    // The only part that differs between plain and random items. Fill calls it, so the random
    // variant overrides this and shares the rest.
    virtual KRTag ItemOf(const IRewardReceiver& receiver) const { return As<ItemRewardReceiver>(receiver).itemTag; }

private:
    // The receiver is a parameter by value and so lives in the coroutine's frame; a reference
    // could dangle by the time the wait is over.
    Task<> Fill(std::shared_ptr<IRewardReceiver> receiver) {
        co_await WhenInjected();
        _rewardIcon->SetSprite(_itemService->GetIcon(ItemOf(*receiver)));
        _rewardValueText->SetText(ToText(receiver->Count()));
    }

    KRInject<IItemService<int>> _itemService{*this};
    Ref<Image> _rewardIcon;
    Ref<Text> _rewardValueText;
    KR_FIELDS(_rewardIcon, _rewardValueText);
};

// Keeps the fill of the base and only reads the tag from the other receiver type. The amount comes
// from Count, which the interface offers for both.
class RandomItemRewardReceiverElementView final : public ItemRewardReceiverElementView {
    KRTag ItemOf(const IRewardReceiver& receiver) const override { return As<RandomItemReceiver>(receiver).itemTag; }
};

// Shows the sprite of the closed box, looked up by the receiver's tag.
class LootboxReceiverElementView final : public ReceiverElementView {
    KRInject<ViewsService> _viewsService{*this};
    Ref<Image> _lootboxImage;
    KR_FIELDS(_lootboxImage);

    void SetupView(std::shared_ptr<IRewardReceiver> receiver) override { Fill(std::move(receiver)); }

    Task<> Fill(std::shared_ptr<IRewardReceiver> receiver) {
        co_await WhenInjected();
        _lootboxImage->SetSprite(_viewsService->GetLootBoxCloseSprite(As<LootBoxRewardReceiver>(*receiver).lootBoxTag));
    }
};

// Shows the comrade's icon and no amount.
class ComradeReceiverElementView final : public ReceiverElementView {
    KRInject<KRComradeService> _comradeService{*this};
    Ref<Image> _comradeImage;
    KR_FIELDS(_comradeImage);

    void SetupView(std::shared_ptr<IRewardReceiver> receiver) override { Fill(std::move(receiver)); }

    Task<> Fill(std::shared_ptr<IRewardReceiver> receiver) {
        co_await WhenInjected();
        _comradeImage->SetSprite(_comradeService->GetIcon(As<ComradeRewardReceiver>(*receiver).comrade));
    }
};

// Leaves the drawing to the same element that the collected-loot cells use, giving it the item and
// its rarity. It uses no injected service of its own and therefore does not wait.
class StuffRewardReceiverElementView final : public ReceiverElementView {
    Ref<Collected::BaseStuffElementView> _stuffElementView;
    KR_FIELDS(Required(_stuffElementView));

    void SetupView(std::shared_ptr<IRewardReceiver> receiver) override {
        const auto& stuff = As<RandomStuffReceiver>(*receiver);
        _stuffElementView->SetupItem(stuff.Stuff, stuff.rarity);
    }
};

/// One cell, which shows the sub-view of its receiver's kind.
class RewardReceiverHolderElementView final : public RewardReceiverCell {
public:
    // The receiver must not be null, as it is dereferenced at once; Merged makes sure of that for
    // the holder below.
    void Setup(std::shared_ptr<IRewardReceiver> receiver) const override {
        // Chosen before anything is toggled, so an unknown kind fails with the cell's sub-views
        // unchanged.
        const Ref<ReceiverElementView> shown = ViewFor(*receiver);
        for (const auto& view : {_itemRewardReceiverView, _randomItemRewardReceiverView, _stuffRewardReceiverView,
                                 _lootboxReceiverView, _comradeReceiverElementView}) {
            // Sets all five, so a cell that is used again does not keep the picture of its
            // previous reward.
            view->GetObject().SetActive(view == shown);
        }
        shown->SetupView(std::move(receiver));
    }

private:
    // The first match wins, so a kind that derives from another has to be tested before it. A new
    // kind needs a test here, a field, and a place in the list that Setup walks through.
    Ref<ReceiverElementView> ViewFor(const IRewardReceiver& receiver) const {
        if (dynamic_cast<const ItemRewardReceiver*>(&receiver)) return _itemRewardReceiverView;
        if (dynamic_cast<const RandomItemReceiver*>(&receiver)) return _randomItemRewardReceiverView;
        if (dynamic_cast<const RandomStuffReceiver*>(&receiver)) return _stuffRewardReceiverView;
        if (dynamic_cast<const LootBoxRewardReceiver*>(&receiver)) return _lootboxReceiverView;
        if (dynamic_cast<const ComradeRewardReceiver*>(&receiver)) return _comradeReceiverElementView;
        Fail("A reward of an unknown kind cannot be shown (rewardReceiver)");
    }

    Ref<ReceiverElementView> _itemRewardReceiverView;
    Ref<ReceiverElementView> _randomItemRewardReceiverView;
    Ref<ReceiverElementView> _stuffRewardReceiverView;
    Ref<ReceiverElementView> _lootboxReceiverView;
    Ref<ReceiverElementView> _comradeReceiverElementView;
    KR_DERIVED_FIELDS(RewardReceiverCell, Required(_itemRewardReceiverView), Required(_randomItemRewardReceiverView),
                      Required(_stuffRewardReceiverView), Required(_lootboxReceiverView),
                      Required(_comradeReceiverElementView));
};

/// What was just granted, one cell a receiver; items of one kind are added up and come last.
class RewardsHolderElementView final : public ElementView {
    KRInject<RewardService> _rewardService{*this};
    std::vector<Ref<RewardReceiverHolderElementView>> _rewardReceiverHolders;
    KR_DERIVED_FIELDS(ElementView, _rewardReceiverHolders);

    // Hides the cells first, so those left from a longer earlier list do not stay. The loop ends
    // at the smaller of the two counts, so neither list is read past its end, and rewards beyond
    // the last cell are not shown.
    void ShowScreenCallback() override {
        HideAll();
        const RewardReceivers shown = Merged(_rewardService->GetRuntimeReceivers());
        for (std::size_t cell = 0; cell < std::min(shown.size(), _rewardReceiverHolders.size()); ++cell) {
            _rewardReceiverHolders[cell]->GetObject().SetActive(true);
            _rewardReceiverHolders[cell]->Setup(shown[cell]);
        }
    }

    void CloseScreenCallback() override { HideAll(); }

    void HideAll() const {
        for (const auto& cell : _rewardReceiverHolders) cell->GetObject().SetActive(false);
    }

    // Receivers other than plain items keep their order; the items follow with their sums. For
    // example, 10 of an item, a loot box and 5 more of that item become the loot box and then 15
    // of the item, which takes two cells instead of three.
    static RewardReceivers Merged(const RewardReceivers& receivers) {
        RewardReceivers merged;
        OrderedMap<KRTag, int> items;
        for (const auto& receiver : receivers) {
            // Checked here because the cast below would just give null for an empty pointer, which
            // would then be passed on as another kind and dereferenced in Setup.
            if (!receiver) Fail("A missing reward cannot be shown (rewardReceiver)");
            if (const auto* item = dynamic_cast<const ItemRewardReceiver*>(receiver.get())) {
                items[item->itemTag] += item->count;
            } else {
                merged.push_back(receiver);
            }
        }
        // Creates new receivers for the sums, so the service's own receivers keep their counts.
        for (const auto& [item, count] : items) merged.push_back(std::make_shared<ItemRewardReceiver>(item, count));
        return merged;
    }
};

}  // namespace

// Lists the sub-views, the cell and the holder; the abstract ReceiverElementView cannot be created
// and is left out.
void RegisterReceivedRewardViews(TypeRegistry& types) {
    types.Add<ItemRewardReceiverElementView, RandomItemRewardReceiverElementView, LootboxReceiverElementView,
              ComradeReceiverElementView, StuffRewardReceiverElementView, RewardReceiverHolderElementView,
              RewardsHolderElementView>();
}

}  // namespace game
