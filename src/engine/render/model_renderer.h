#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/model.h"
#include "engine/render/renderer.h"

namespace engine {

class Outline;

/// Draws a model. Parts with a joint follow the descendant of that name, and are hidden while it is inactive.
class ModelRenderer final : public Renderer {
public:
    ModelRenderer() = default;
    explicit ModelRenderer(Asset<Model> model) : _model(std::move(model)) {}

    const Asset<Model>& GetModel() const { return _model; }
    /// A joint that has no object follows the renderer's own.
    void SetModel(Asset<Model> model);

    /// Floors should not: nothing is below them, and their shadow costs as much as any other.
    void SetCastsShadow(bool casts) { _castsShadow = casts; }
    void SetOutline(Ref<Outline> outline) { _outline = outline; }

    /// Writes each joint's world matrix, unless `matrices` is empty, and returns the world bounds.
    Bounds Pose(std::span<Mat4> matrices) const;
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;

private:
    void OnLoaded(const Json& source);
    int SlotCount() const override;

    /// The objects that the model's joints follow, found at first use.
    const std::vector<Ref<SceneObject>>& JointObjects() const;

    Asset<Model> _model;
    bool _castsShadow = true;
    KR_DERIVED_FIELDS(Renderer, _model, _castsShadow);

    Ref<Outline> _outline;
    mutable std::vector<Ref<SceneObject>> _jointObjects;
};

}  // namespace engine
