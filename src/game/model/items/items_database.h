#pragma once

#include <vector>

#include "engine/ui/sprite.h"
#include "game/ids/namespace.h"
#include "korvane/core/database.h"
#include "korvane/core/keyed_list.h"
#include "korvane/pools/prefab.h"
#include "korvane/tags/tag.h"

namespace game {

/// Something that the wallet counts.
struct WalletItemData {
    KRTag itemTag;
    Sprite icon;
    KRPrefab prefab;  ///< Its pickup, if it ever lies in a level.
    int startCount = 0;
    KR_FIELDS(Required(itemTag), icon, prefab, startCount);
};

class ItemsDatabase final : public KRDatabase {
public:
    std::vector<WalletItemData> items;
    KR_FIELDS(items);

    std::string Title() const override { return "Items"; }

private:
    void OnLoaded(const Json& source) const { RequireDistinctKeys(source, "items", items, &WalletItemData::itemTag); }
};

}  // namespace game
