#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/signal.h"
#include "engine/ui/sprite.h"
#include "game/ids/namespace.h"
#include "game/services/core/saved.h"
#include "korvane/core/service.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

class ItemsDatabase;
struct WalletItemData;

/// The wallet: cash, gems, blueprints and whatever else the player keeps a count of.
template <class T>
class IItemService : public IKRService {
public:
    /// After every change, which is saved by then. One of the other two follows it, with the amount.
    Signal<KRTag> ItemChanged;
    Signal<KRTag, T> ItemAdded;
    Signal<KRTag, T> ItemRemoved;

    /// 0 for a tag that is no item.
    virtual T Get(const KRTag& item) const = 0;
    /// The amount may be negative. Both throw for a tag that is no item.
    virtual void Add(const KRTag& item, T amount) = 0;
    /// There is no floor at 0: the caller checks the count first.
    virtual void Remove(const KRTag& item, T amount) = 0;

    /// Both are empty for a tag that is no item.
    virtual Sprite GetIcon(const KRTag& item) const = 0;
    virtual KRPrefab GetPrefab(const KRTag& item) const = 0;
};

/// Saves each item under its tag's name, as its count and whether the player has ever had any: "150_True".
class ItemService final : public IItemService<int> {
public:
    ItemService();

    int Get(const KRTag& item) const override;
    void Add(const KRTag& item, int amount) override;
    void Remove(const KRTag& item, int amount) override;
    Sprite GetIcon(const KRTag& item) const override;
    KRPrefab GetPrefab(const KRTag& item) const override;

private:
    /// What the saved text says.
    struct Count {
        int count = 0;
        bool isUnlocked = false;
    };
    struct Holding {
        const WalletItemData* data = nullptr;
        Saved<std::string> text;
        Count parsed;
    };

    void Init() override;
    /// Reads the saved text; one that makes no sense is set aside, and the item starts afresh.
    void Parse(Holding& holding);
    void Change(const KRTag& item, std::int64_t amount);

    KRInject<ItemsDatabase> _database;
    KRInject<ISaveService> _saves;
    OrderedMap<KRTag, Holding> _holdings;
};

}  // namespace game
