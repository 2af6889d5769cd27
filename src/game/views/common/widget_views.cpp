#include "engine/assets/type_registry.h"
#include "engine/core/format.h"
#include "engine/device/device.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/services/level/item_service.h"
#include "game/views/common/animation_event_provider.h"
#include "game/views/common/common_views.h"
#include "game/views/common/counter_punch.h"
#include "korvane/ui/button_view.h"

namespace game {
namespace {

/// How many of an item the wallet holds.
class ItemElementView final : public KRView {
    KRInject<IItemService<int>> _items{*this};
    KRTag _itemTag;
    Ref<SceneObject> _viewHolder;
    Ref<Image> _itemImage;
    Ref<Text> _countText;
    KR_FIELDS(Required(_itemTag), _viewHolder, _itemImage, _countText);

    void PostInit() override {
        _items->ItemChanged.Subscribe(*this, [this](const KRTag& item) {
            if (item == _itemTag) UpdateView();
        });
        _itemImage->SetSprite(_items->GetIcon(_itemTag));
        UpdateView();
    }

    void UpdateView() {
        _countText->SetText(ToText(_items->Get(_itemTag)));
        PunchCounter(_viewHolder);
    }
};

class LinkButtonView final : public ButtonView {
    std::string _url;  ///< Only an http or https address is opened.
    KR_DERIVED_FIELDS(ButtonView, _url);

    void ButtonClick() override { Device::Get().OpenWebAddress(_url); }
};

/// A button that gives a jolt when it is clicked.
class ScaleImpactButtonView final : public ButtonView {
    float _scaleEffect = 0.2f;
    float _effectDuration = 0.2f;  ///< Seconds.
    KR_DERIVED_FIELDS(ButtonView, _scaleEffect, _effectDuration);

    Tween _punch;

    void ButtonClick() override {
        _punch.Complete();  // Back to the resting scale, which the next one returns to.
        Tween::StopAll(GetObject());
        _punch = Tween::PunchScale(GetObject(),
                                   {.strength = kOne * _scaleEffect, .duration = _effectDuration, .oscillations = 6});
    }
};

}  // namespace

void RegisterWidgetViews(TypeRegistry& types) {
    types.Add<ItemElementView, LinkButtonView, ScaleImpactButtonView, AnimationEventProvider>();
}

}  // namespace game
