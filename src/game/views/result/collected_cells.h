#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/model/gear/stuff_copy.h"
#include "game/services/core/views_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/views/common/scroll/scroll_cell_view.h"
#include "korvane/core/view.h"

namespace game::Collected {

/// A piece of gear that was won: its picture, group and rarity. It may be filled before it has been injected.
class BaseStuffElementView : public KRView {
public:
    StuffPiece Stuff;

    Task<> SetupItem(KRStuff stuff, Rarity rarity);
    virtual void ResetItem() { Stuff = {}; }

protected:
    KRInject<KRStuffService> _stuffService{*this};
    KRInject<ViewsService> _viewsService{*this};

private:
    Ref<Image> _stuffIcon;
    Ref<Image> _groupIcon;
    Ref<Image> _background;
    Ref<Text> _levelText;
    KR_FIELDS(_stuffIcon, _groupIcon, _background, _levelText);
};

}  // namespace game::Collected

namespace game {

class StuffElementView final : public Collected::BaseStuffElementView, public IScrollCellView {};

/// An item and its count; one without a tag takes any.
class BlueprintElementView final : public KRView, public IScrollCellView {
public:
    KRTag Blueprint;

    void SetupItem(const KRTag& blueprint, int value);
    void UpdateView(const KRTag& blueprint, int value);
    void ResetItem() {}

private:
    KRInject<IItemService<int>> _itemService{*this};
    Ref<Image> _iconImage;
    Ref<Text> _valueText;
    KR_FIELDS(_iconImage, _valueText);
};

class LootBoxElementView final : public KRView, public IScrollCellView {
public:
    KRTag LootBox;

    void SetupItem(const KRTag& lootBox, int value);
    void UpdateView(const KRTag& lootBox, int value);
    void ResetItem() {}

private:
    Ref<Text> _valueText;
    KR_FIELDS(_valueText);
};

}  // namespace game
