#pragma once

#include <string>

#include "game/views/common/element_view.h"
#include "korvane/tags/tag.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// One row of an offer's card: the item that it shows, and the count written beside it.
class IOfferItem : public KRView {
public:
    const KRTag& ItemTag() const { return _itemTag; }
    virtual void SetValue(const std::string& text) = 0;

protected:
    KRTag _itemTag;
    KR_FIELDS(Required(_itemTag));
};

/// The shop's cards, sections, free rewards and the loot-box shelf.
void RegisterShopViews(TypeRegistry& types);
/// The chain of offers taken one after another.
void RegisterChainOfferViews(TypeRegistry& types);
/// The count, open and buy buttons of a loot box, and its opening screen.
void RegisterLootBoxViews(TypeRegistry& types);
/// Comrade cards dealt out of a box.
void RegisterLootBoxCardViews(TypeRegistry& types);
/// The wheel of the lucky spin.
void RegisterLuckySpinViews(TypeRegistry& types);

}  // namespace game
