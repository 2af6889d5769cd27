#pragma once

#include "game/ids/kinds.h"
#include "korvane/tags/tag.h"

// What the EventBus carries.

namespace game {

class IEnemyKillHandler {
public:
    virtual ~IEnemyKillHandler() = default;
    virtual void HandleEnemyKill(const KRTag& enemyTag) = 0;
};

/// A hostage was handed over, or a bomb defused.
class IMissionItemCollectHandler {
public:
    virtual ~IMissionItemCollectHandler() = default;
    virtual void HandleCollectMissionItem(const KRTag& item) = 0;
};

/// A loot case was opened inside a level.
class IGameCaseOpenHandler {
public:
    virtual ~IGameCaseOpenHandler() = default;
    virtual void HandleGameCaseOpen() = 0;
};

/// Something was put into the wallet.
class IItemAddHandler {
public:
    virtual ~IItemAddHandler() = default;
    virtual void HandleItemAdd(const KRTag& item, int amount) = 0;
};

/// Something was spent from the wallet.
class IItemRemoveHandler {
public:
    virtual ~IItemRemoveHandler() = default;
    virtual void HandleItemRemove(const KRTag& item, int amount) = 0;
};

class IComradeAbilityUseHandler {
public:
    virtual ~IComradeAbilityUseHandler() = default;
    virtual void HandleComradeAbilityUse() = 0;
};

class IComradeUpgradeHandler {
public:
    virtual ~IComradeUpgradeHandler() = default;
    virtual void HandleComradeUpgrade() = 0;
};

class IStuffUpgradeHandler {
public:
    virtual ~IStuffUpgradeHandler() = default;
    virtual void HandleStuffUpgrade(const KRStuff& stuff) = 0;
};

class ILootBoxOpenHandler {
public:
    virtual ~ILootBoxOpenHandler() = default;
    virtual void HandleLootBoxOpen(const KRTag& lootBoxTag) = 0;
};

/// A rewarded advertisement was watched to its end.
class IWatchRewardHandler {
public:
    virtual ~IWatchRewardHandler() = default;
    virtual void HandleWatchReward() = 0;
};

}  // namespace game
