/*
 * Shows or hides preview figures by what the rendering service asks for. Each view puts its holder
 * on the render layer once, then at every change compares the service's current object with its
 * own tag. A derived view narrows the match through `IsWanted`, and the comparison decides alone
 * whether the holder is active.
 */
#include "engine/assets/type_registry.h"
#include "engine/scene/layers.h"
#include "game/services/core/object_layers.h"
#include "game/services/level/rendering_service.h"
#include "game/views/common/common_views.h"
#include "korvane/core/view.h"

namespace game {
namespace {

/// Puts a figure before the preview cameras while it is the one that a screen asks for.
class RenderingElementView : public KRView {
protected:
    virtual bool IsWanted(const RenderingObject& wanted) const { return wanted.tag == _renderingObjectTag; }

    Ref<SceneObject> _holder;
    KRTag _renderingObjectTag;
    KR_FIELDS(_holder, Required(_renderingObjectTag));

private:
    void PostInit() override {
        ChangeLayerRecursively(_holder, Layers::Named("Render"));
        _rendering->ChangeRenderingObject.Subscribe(*this, &RenderingElementView::ChangeRenderingObject);
    }

    void ChangeRenderingObject() { _holder->SetActive(IsWanted(_rendering->GetRenderingObject())); }

    KRInject<RenderingService> _rendering{*this};
};

class PlayerRenderingElementView final : public RenderingElementView {};

class ComradeRenderingElementView final : public RenderingElementView {
    KRComrade _comrade;
    KR_DERIVED_FIELDS(RenderingElementView, Required(_comrade));

    // The tag alone may fit several comrades' figures, so both must match: with an equal tag but
    // another comrade wanted, this figure is hidden.
    bool IsWanted(const RenderingObject& wanted) const override {
        return RenderingElementView::IsWanted(wanted) && wanted.comrade == _comrade;
    }
};

}  // namespace

void RegisterRenderingViews(TypeRegistry& types) {
    types.Add<PlayerRenderingElementView, ComradeRenderingElementView>();
}

}  // namespace game
