/*
 * Keeps each renderer's materials, making separate ones only when they are asked for writing, and
 * lists the renderer with the Stage while it is enabled.
 */
#include "engine/render/renderer.h"

#include "engine/core/list.h"
#include "engine/render/stage.h"

namespace engine {
namespace {

constexpr Material kDefaultMaterial;

}  // namespace

std::span<Material> Renderer::Materials() {
    Separate(1);
    return _materials;
}

Material& Renderer::GetMaterial(int slot) {
    Separate(std::max(slot + 1, SlotCount()));
    return At(_materials, slot);
}

const Material& Renderer::MaterialOf(int slot) const {
    return _materials.empty() ? kDefaultMaterial : At(_materials, std::min(slot, Count(_materials) - 1));
}

void Renderer::Separate(int slots) {
    // New slots copy the last material: asking for slot 3 of two materials copies the second into
    // slots 2 and 3.
    if (slots > Count(_materials)) _materials.resize(slots, Material(MaterialOf(slots)));
}

void Renderer::OnEnable() { Stage::Get().renderers.Add(*this); }
void Renderer::OnDisable() { Stage::Get().renderers.Remove(*this); }

}  // namespace engine
