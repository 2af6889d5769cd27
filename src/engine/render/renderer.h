#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

/// A component that cameras see while it runs. Its materials are its own: a write changes no other renderer.
class Renderer : public Component {
public:
    /// A box round all that it draws.
    virtual Bounds WorldBounds() const = 0;

    /// Never empty. The last one also serves any further slots of a model.
    std::span<Material> Materials();
    /// Takes copies. An empty list stands for the default material.
    void SetMaterials(std::vector<Material> materials) { _materials = std::move(materials); }
    /// Any slot can be had, even one that nothing is drawn with. The reference holds until the next call.
    Material& GetMaterial(int slot = 0);

    /// The colour of the first material.
    Color GetColor() const { return MaterialOf(0).color; }
    void SetColor(Color color) { GetMaterial().color = color; }

    // By the names in Material.
    float GetFloat(std::string_view property, int slot = 0) const { return MaterialOf(slot).GetFloat(property); }
    void SetFloat(std::string_view property, float value, int slot = 0) { GetMaterial(slot).SetFloat(property, value); }
    void SetColor(std::string_view property, Color value, int slot = 0) { GetMaterial(slot).SetColor(property, value); }

    /// Adds what it looks like now, if that is in the queue's view. Only a Painter calls it.
    virtual void Submit(DrawQueue& queue) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

    const Material& MaterialOf(int slot) const;

private:
    virtual int SlotCount() const { return 1; }
    /// Gives each of the first slots a material of its own.
    void Separate(int slots);

    std::vector<Material> _materials;
    KR_FIELDS(_materials);
};

}  // namespace engine
