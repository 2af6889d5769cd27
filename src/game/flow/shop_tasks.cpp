#include "game/flow/shop_tasks.h"

#include "engine/assets/type_registry.h"
#include "game/services/analytics/shop_events.h"
#include "game/services/core/save_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/product_service.h"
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

/// Buys a product of the store. Fails for one that the store does not know.
class PurchaseProductActionTask final : public KRActionTask {
    KRInject<ProductService> _products{*this};
    KRProduct _product;
    KR_FIELDS(Required(_product));

    void OnExecute() override { EndAction(_products->Grant(_product)); }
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
              OpenShopAnalyticsEventActionTask>();
}

}  // namespace game
