#include "game/services/level/item_service.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/format.h"
#include "game/model/items/items_database.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/save_service.h"

namespace game {
namespace {

constexpr std::string_view kUnlocked = "True";
constexpr std::string_view kLocked = "False";

/// Within what a load takes back.
int Saturated(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, -kLargestSavedNumber, kLargestSavedNumber));
}

std::string SavedText(int count, bool isUnlocked) { return Format("{0}_{1}", count, isUnlocked ? kUnlocked : kLocked); }

}  // namespace

ItemService::ItemService() : _database(*this), _saves(*this) {}

void ItemService::Init() {
    for (const WalletItemData& data : _database->items) _holdings[data.itemTag] = Load(data);
    _saves->Restored().Subscribe(*this, &ItemService::Reload);
}

void ItemService::Reload(const Preferences::Keys& keys) {
    for (const WalletItemData& data : _database->items) {
        if (!keys.contains(data.itemTag.Name())) continue;
        _holdings[data.itemTag] = Load(data);
        ItemChanged.Raise(data.itemTag);
    }
}

ItemService::Holding ItemService::Load(const WalletItemData& data) {
    const Holding fresh{&data, data.startCount, data.startCount > 0};
    const std::string text = _saves->Load(data.itemTag.Name(), SavedText(fresh.count, fresh.isUnlocked));
    const std::size_t separator = text.find('_');
    const std::optional<int> count = ParseInt(text.substr(0, separator));
    const std::string flag = separator == std::string::npos ? "" : text.substr(separator + 1);
    if (count && (*count > kLargestSavedNumber || *count < -kLargestSavedNumber)) {
        _saves->Reject(data.itemTag.Name(), Format("{0} is out of range", *count));
        return fresh;
    }
    if (count && (flag == kUnlocked || flag == kLocked)) return {&data, *count, flag == kUnlocked};

    _saves->Reject(data.itemTag.Name(), "it is not a count and a flag");
    return fresh;
}

int ItemService::Get(const KRTag& item) const { return _holdings.GetOr(item, {}).count; }

void ItemService::Add(const KRTag& item, int amount) {
    Change(item, amount);
    ItemAdded.Raise(item, amount);
    EventBus::RaiseEvent(&IItemAddHandler::HandleItemAdd, item, amount);
}

void ItemService::Remove(const KRTag& item, int amount) {
    Change(item, -std::int64_t{amount});
    ItemRemoved.Raise(item, amount);
    EventBus::RaiseEvent(&IItemRemoveHandler::HandleItemRemove, item, amount);
}

void ItemService::Change(const KRTag& item, std::int64_t amount) {
    Holding* holding = _holdings.Find(item);
    if (!holding) Fail("The wallet has no item '{}'", item);
    holding->count = Saturated(holding->count + amount);
    holding->isUnlocked |= holding->count > 0;
    _saves->Save(holding->data->itemTag.Name(), SavedText(holding->count, holding->isUnlocked));
    ItemChanged.Raise(item);
}

Sprite ItemService::GetIcon(const KRTag& item) const {
    const Holding* holding = _holdings.Find(item);
    return holding ? holding->data->icon : Sprite();
}

KRPrefab ItemService::GetPrefab(const KRTag& item) const {
    const Holding* holding = _holdings.Find(item);
    return holding ? holding->data->prefab : KRPrefab();
}

}  // namespace game
