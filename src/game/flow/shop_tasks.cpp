#include "game/flow/shop_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/analytics/shop_events.h"
#include "game/services/core/save_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_service.h"
#include "korvane/analytics/analytics_service.h"
#include "korvane/graph_tasks/graph_task.h"

namespace game {
namespace {

/// Whether the player holds a loot box of any kind.
class HasLootBoxConditionTask final : public KRConditionTask {
    KRInject<LootBoxService> _lootBoxes{*this};

    bool OnCheck() override { return _lootBoxes->GetLootBoxCount() > 0; }
};

/// Opens the best box that the player holds, so that the opening screen has something to show. Fails without one.
class OpenHighestLootBoxActionTask final : public KRActionTask {
    KRInject<LootBoxService> _lootBoxes{*this};

    void OnExecute() override {
        const KRTag box = _lootBoxes->GetHighestLootBox();
        if (box.IsAbsent() || _lootBoxes->GetLootBoxCount(box) <= 0) return EndAction(false);
        _lootBoxes->OpenLootBox(box);
        EndAction();
    }
};

/// Writes a flag of the save, such as the one that lets an offer's button show on the lobby.
class SaveBoolActionTask final : public KRActionTask {
    KRInject<ISaveService> _saves{*this};
    std::string _key;
    bool _value = true;
    KR_FIELDS(Required(_key), _value);

    void OnExecute() override {
        _saves->Save(_key, _value);
        EndAction();
    }
};

/// Buys a product of the store, and leaves what it granted for the rewards popup. Fails for one that the store
/// does not know.
class PurchaseProductActionTask final : public KRActionTask {
    KRInject<ProductService> _products{*this};
    KRInject<RewardService> _rewards{*this};
    KRProduct _product;
    KR_FIELDS(Required(_product));

    void OnExecute() override {
        if (!_products->Grant(_product)) return EndAction(false);
        RewardReceivers granted;
        for (const auto& receiver : _products->GetReceivers(_product)) {
            const RewardReceivers shown = receiver->Shown();
            granted.insert(granted.end(), shown.begin(), shown.end());
        }
        _rewards->SetRuntimeReceivers(std::move(granted));
        EndAction();
    }
};

/// Whether the rewards popup has something to show.
class HasGrantedRewardsConditionTask final : public KRConditionTask {
    KRInject<RewardService> _rewards{*this};

    bool OnCheck() override { return !_rewards->GetRuntimeReceivers().empty(); }
};

class OpenShopAnalyticsEventActionTask final : public KRActionTask {
    KRInject<IKRAnalyticsService> _analytics{*this};
    std::string _shopName;
    KR_FIELDS(Required(_shopName));

    void OnExecute() override {
        _analytics->SendCustomAnalyticsEvent(OpenShopAnalyticsEvent(_shopName));
        EndAction();
    }
};

}  // namespace

void RegisterShopTasks(TypeRegistry& types) {
    types.Add<HasLootBoxConditionTask, OpenHighestLootBoxActionTask, SaveBoolActionTask, PurchaseProductActionTask,
              HasGrantedRewardsConditionTask, OpenShopAnalyticsEventActionTask>();
}

}  // namespace game
