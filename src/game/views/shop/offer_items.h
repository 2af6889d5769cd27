#pragma once

#include <string>
#include <vector>

#include "game/views/shop/shop_views.h"

namespace game {

/// Writes each row's count as decimal text.
template <class CountOf>
void FillOfferItems(const std::vector<Ref<IOfferItem>>& items, CountOf countOf) {
    for (const auto& item : items)
        if (item) item->SetValue(std::to_string(countOf(item->ItemTag())));
}

}  // namespace game
