/*
 * Bakes placed models into one merged model per square of land and hands each to a renderer, and
 * works out the box that blocks walkers round a prop. Both use the same height test, so what is
 * too flat to cast a shadow is also too flat to be an obstacle. Add has to come before ShowUnder,
 * which makes renderers only for the patches that exist by then.
 */
#include "game/model/plans/model_patches.h"

#include "engine/render/model_renderer.h"

namespace game {
namespace {

// Metres.
constexpr float kPatchSize = 20;
constexpr float kFlatHeight = 0.5f;
constexpr float kWaistHeight = 2.5f;

// Measured from the ground up: a model with no sections, or one wholly below its origin, counts as
// 0 high.
float HeightOf(const Model& model) {
    float height = 0;
    for (const Model::Section& section : model.Sections()) height = std::max(height, section.bounds.Max().y);
    return height;
}

}  // namespace

void ModelPatches::Add(const Model& model, Vec3 position, Vec3 facing) {
    // Floor, not truncation, keeps the squares equal on both sides of zero: x = 45 falls in column
    // 2 and x = -5 in column -1. Truncation would put -5 and 5 together in a double-width column
    // 0.
    const glm::ivec3 square = glm::floor(position / kPatchSize);
    // Shadow casting is set for a whole renderer, so flat and tall models of one square go into
    // separate patches.
    std::shared_ptr<Model>& patch = _patches[{square.x, square.z, HeightOf(model) > kFlatHeight}];
    if (!patch) patch = std::make_shared<Model>();
    patch->Add(model, Compose(position, LookRotation(facing), kOne));
}

void ModelPatches::ShowUnder(SceneObject& parent) const {
    for (const auto& [key, patch] : _patches) parent.AddComponent<ModelRenderer>(patch).SetCastsShadow(key.castsShadow);
}

std::optional<Bounds> ObstacleOf(const Model& prop) {
    const float height = HeightOf(prop);
    if (height <= kFlatHeight) return std::nullopt;
    // Starts as an upright line of the prop's full height, which only vertices below the waist
    // then widen. A tree 6 m high whose crown begins at 3 m gets a box 6 m high but no wider than
    // its trunk.
    Bounds box = Bounds::FromMinMax(kZero, kUp * height);
    for (const Model::Section& section : prop.Sections()) {
        for (const Model::Vertex& vertex : section.vertices) {
            if (vertex.position.y < kWaistHeight) box.Encapsulate(vertex.position);
        }
    }
    return box;
}

}  // namespace game
