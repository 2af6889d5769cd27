/*
 * Adds the concrete receiver, offer and task classes to the type registry in one call, so that
 * they can be created from content.
 */
#include "game/services/meta/meta_kinds.h"

#include "engine/assets/type_registry.h"
#include "game/services/meta/offer_kinds.h"
#include "game/services/meta/product_receivers.h"
#include "game/services/meta/reward_receivers.h"
#include "game/services/meta/task_kinds.h"

namespace game {

// A new class of these families has to be added here before content can use it.
void RegisterMetaKinds(TypeRegistry& types) {
    types.Add<ComradeRewardReceiver, ItemRewardReceiver, LootBoxRewardReceiver, RandomItemReceiver,
              RandomStuffReceiver>();
    types.Add<AddItemReceiver, AddLootBoxReceiver, AddRandomItemReceiver, NoAdsReceiver>();
    types.Add<ExchangeOffer, FreeOffer, PurchaseOffer, RewardOffer>();
    types.Add<CollectMissionItemTask, EarnItemTask, KillEnemyTask, OpenGameCaseTask, OpenLootBoxTask, SpendItemTask,
              UpgradeComradeTask, UpgradeStuffTask, UseComradeAbilityTask, WatchRewardTask>();
}

}  // namespace game
