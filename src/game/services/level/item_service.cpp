/*
 * Keeps the wallet, holding each item both as saved text and as the count and flag parsed from it.
 * Init builds one Holding for each database item and has to run before the rest, which looks items
 * up there. Add and Remove both go through Change, which updates the count, sets the text and
 * raises ItemChanged; only then do they raise their own signal, and the event bus last.
 */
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
    for (const WalletItemData& data : _database->items) {
        // An item that starts with 5 gets "5_True"; one that starts with 0 gets "0_False" and is
        // locked.
        const std::string fresh = SavedText(data.startCount, data.startCount > 0);
        Holding& holding =
            _holdings.Add(data.itemTag, {&data, Saved<std::string>(std::string(data.itemTag.Name()), fresh), {}});
        holding.text.Load(*_saves);
        Parse(holding);
        // Captures the tag and looks the Holding up again, so the handler does not depend on where
        // the map keeps it.
        holding.text.OnRestored([this, item = data.itemTag] {
            Holding& restored = _holdings.At(item);
            // A copy, since Parse overwrites the values; the signal is raised only if one of them
            // differs.
            const Count before = restored.parsed;
            Parse(restored);
            if (restored.parsed.count != before.count || restored.parsed.isUnlocked != before.isUnlocked) {
                ItemChanged.Raise(item);
            }
        });
    }
}

void ItemService::Parse(Holding& holding) {
    const WalletItemData& data = *holding.data;
    const Count fresh{data.startCount, data.startCount > 0};
    const std::string& text = *holding.text;
    const std::size_t separator = text.find('_');
    // "150_True" splits into 150 and "True". Without a '_' the whole text is taken as the count.
    const std::optional<int> count = ParseInt(text.substr(0, separator));
    const std::string flag = separator == std::string::npos ? "" : text.substr(separator + 1);
    // Tested before the flag, so that a number out of range is rejected with its own reason.
    if (count && (*count > kLargestSavedNumber || *count < -kLargestSavedNumber)) {
        _saves->Reject(data.itemTag.Name(), Format("{0} is out of range", *count));
    } else if (count && (flag == kUnlocked || flag == kLocked)) {
        holding.parsed = {*count, flag == kUnlocked};
        return;
    } else {
        _saves->Reject(data.itemTag.Name(), "it is not a count and a flag");
    }
    // Only the two rejections get here; a good text has returned above.
    holding.parsed = fresh;
    holding.text.Edit() = SavedText(fresh.count, fresh.isUnlocked);  // as a restart reads it
}

int ItemService::Get(const KRTag& item) const {
    const Holding* holding = _holdings.Find(item);
    return holding ? holding->parsed.count : 0;
}

void ItemService::Add(const KRTag& item, int amount) {
    Change(item, amount);
    _saves->Announce("A listener of ItemAdded", [&] { ItemAdded.Raise(item, amount); });
    EventBus::RaiseEvent(&IItemAddHandler::HandleItemAdd, item, amount);
}

void ItemService::Remove(const KRTag& item, int amount) {
    // Widened before the minus, because negating the lowest int would overflow.
    Change(item, -std::int64_t{amount});
    _saves->Announce("A listener of ItemRemoved", [&] { ItemRemoved.Raise(item, amount); });
    EventBus::RaiseEvent(&IItemRemoveHandler::HandleItemRemove, item, amount);
}

void ItemService::Change(const KRTag& item, std::int64_t amount) {
    Holding* holding = _holdings.Find(item);
    // Throws, so holding is not null below.
    if (!holding) Fail("The wallet has no item '{}'", item);
    Count& parsed = holding->parsed;
    // The amount makes the sum 64 bits wide, so it cannot overflow before it is cut to the limit.
    parsed.count = Saturated(parsed.count + amount);
    // Once set, the flag stays: spending the last 3 of an item leaves "0_True".
    parsed.isUnlocked |= parsed.count > 0;
    holding->text.Set(SavedText(parsed.count, parsed.isUnlocked));
    _saves->Announce("A listener of ItemChanged", [&] { ItemChanged.Raise(item); });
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
