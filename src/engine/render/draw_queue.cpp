/*
 * Gathers what one camera sees into lists ready to draw. Fill stores the view, empties the lists
 * and lets the renderers on visible layers call back into the Add methods, which measure depth
 * against that stored view; Sort then puts each list in order. Material rows and joint matrices of
 * all instances share `rows`, and an instance finds its own by `firstRow`, so rows may only be
 * appended while a frame is gathered.
 */
#include "engine/render/draw_queue.h"

#include "engine/core/list.h"
#include "engine/render/camera.h"
#include "engine/render/outline.h"
#include "engine/render/renderer.h"
#include "engine/render/stage.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

using Instance = DrawQueue::Instance;
using Quad = DrawQueue::Quad;

// Blending adds this colour to what is behind, scaled by one minus alpha, so an additive material
// gives alpha 0 and hides nothing. Alpha 0.5 with albedo 0.5 scales the colour by 0.25.
Vec4 Premultiplied(Vec3 rgb, float alpha, const Material& material) {
    alpha = Clamp01(alpha) * Clamp01(material.albedo);
    return {rgb * alpha, material.additive ? 0 : alpha};
}

Vec4 EmptyColorOf(const Material& material) {
    return Premultiplied(Rgb(material.emptyColor), material.emptyColor.a, material);
}

// The empty colour counts too, since it can show where the fill has not reached even if the main
// colour is clear.
bool IsInvisible(const Material& material) {
    return material.albedo <= 0 || (material.color.a <= 0 && material.emptyColor.a <= 0);
}

// This order is the layout that the shader reads. The main colour goes in unmultiplied with its
// alpha in the third row, while the empty colour is already premultiplied.
std::array<Vec4, DrawQueue::kMaterialRows> RowsOf(const Material& material) {
    const float alpha = Clamp01(material.color.a) * Clamp01(material.albedo);
    return {Vec4(Rgb(material.color), material.saturation), Vec4(Rgb(material.emission), material.lit ? 0 : 1),
            Vec4(alpha, material.additive ? 0 : alpha, static_cast<float>(material.fill), material.fillAmount),
            EmptyColorOf(material)};
}

// Emission is added before the premultiplying, so it fades with alpha. Position and place are left
// to the caller.
DrawQueue::MarkVertex VertexOf(const Material& material, const MarkShape& shape) {
    return {.shape = {Clamp01(shape.roundness), shape.thickness, shape.softness, static_cast<float>(shape.dashes)},
            .color = Premultiplied(Rgb(material.color + material.emission), material.color.a, material),
            .emptyColor = EmptyColorOf(material),
            .fill = {static_cast<float>(material.fill), material.fillAmount}};
}

/// Puts those that can share a draw side by side, each group where its nearest member was.
void GroupNearestFirst(std::vector<Instance>& instances) {
    std::ranges::stable_sort(instances, {}, &Instance::depth);
    // Each round takes the nearest instance left and pulls up all that share its draw, in their
    // order: A at 1, B at 2, A at 3 become A, A, B. `first` is a copy because the partition moves
    // the elements.
    for (auto group = instances.begin(); group != instances.end();) {
        const Instance first = *group;
        group =
            std::stable_partition(group, instances.end(), [&](const Instance& i) { return i.SharesDrawWith(first); });
    }
}

}  // namespace

void DrawQueue::Fill(const Camera& camera, const Frustum* shadowVolume) {
    _viewPosition = camera.GetObject().Position();
    _viewRotation = camera.GetObject().Rotation();
    _frustum = camera.FrustumPlanes();
    _shadowVolume = shadowVolume;

    rows.clear();
    for (auto* instances : {&casters, &solids, &outlines, &translucents}) instances->clear();
    for (auto* quads : {&sprites, &effects, &quadsOnTop}) quads->clear();
    for (Renderer* renderer : Stage::Get().renderers.All()) {
        if (camera.SeenLayers().Contains(renderer->GetObject().Layer())) renderer->Submit(*this);
    }
    Sort();
}

void DrawQueue::Sort() {
    for (auto* instances : {&casters, &solids, &outlines}) GroupNearestFirst(*instances);
    // False sorts before true, so `onTop` comes last; the negated depth puts the farthest first,
    // as blending needs.
    std::ranges::stable_sort(translucents, {}, [](const Instance& i) { return std::pair(i.onTop, -i.depth); });
    for (auto* quads : {&sprites, &effects, &quadsOnTop}) {
        // A higher `order` is drawn later even if it is farther away; depth only decides within
        // one order.
        std::ranges::stable_sort(*quads, {}, [](const Quad& quad) { return std::pair(quad.order, -quad.depth); });
    }
}

void DrawQueue::AddModel(const PosedModel& posed) {
    const Material& material = posed.material;
    if (posed.model.Sections()[posed.slot].indices.empty() || IsInvisible(material)) return;
    const bool isSeen = Sees(posed.bounds);
    // Tested apart from the view, since something out of sight can still throw its shadow into it.
    const bool casts = _shadowVolume && posed.castsShadow && material.IsOpaque() && material.lit &&
                       Intersects(*_shadowVolume, posed.bounds);
    if (!isSeen && !casts) return;

    // The caster and the seen instance share these rows. An outline needs a set of its own,
    // because its first row holds its colour and width.
    const Instance instance = AddRows(posed, RowsOf(material));
    if (casts) casters.push_back(instance);
    if (isSeen) (material.IsOpaque() ? solids : translucents).push_back(instance);
    if (isSeen && posed.outline && material.IsOpaque()) {
        outlines.push_back(AddRows(posed, {Vec4(Rgb(posed.outline->color), posed.outline->width)}));
    }
}

Instance DrawQueue::AddRows(const PosedModel& posed, const std::array<Vec4, kMaterialRows>& materialRows) {
    Instance instance{&posed.model, posed.slot,  posed.material.onTop, FarDepthOf(posed.bounds),
                      Count(rows),  posed.bounds};
    rows.insert(rows.end(), materialRows.begin(), materialRows.end());
    for (const Mat4& joint : posed.pose) {
        // GLM stores columns, and the last row of a joint's matrix is left out, so three rows
        // suffice. Two joints take 4 + 3 * 2 = 10 rows, which matches RowCount only if the pose
        // has one matrix for each joint of the model.
        const Mat4 byRow = glm::transpose(joint);
        rows.insert(rows.end(), {byRow[0], byRow[1], byRow[2]});
    }
    return instance;
}

Quad DrawQueue::QuadOf(const Mark& mark, const Material& material, int order) const {
    // The lower limit keeps a mark without size from dividing by zero. Lengths of 3 and 1 give a
    // half size of (3, 1), so round corners stay round on a long bar.
    const Vec2 reach = glm::max(Vec2(Length(mark.right), Length(mark.up)), Vec2(kTinyLength));
    const Vec2 half = reach / std::min(reach.x, reach.y);
    auto corner = [&, vertex = VertexOf(material, mark.shape)](float x, float y) mutable {
        vertex.position = mark.center + mark.right * x + mark.up * y;
        vertex.place = {half * Vec2(x, y), half};
        return vertex;
    };
    return {{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)}, order, DepthOf(mark.center)};
}

void DrawQueue::AddSprite(const Mark& mark, const Material& material, int order) {
    if (!IsInvisible(material)) (material.onTop ? quadsOnTop : sprites).push_back(QuadOf(mark, material, order));
}

void DrawQueue::AddParticle(const Mark& mark, const Material& material) {
    if (!IsInvisible(material)) (material.onTop ? quadsOnTop : effects).push_back(QuadOf(mark, material, 0));
}

/// A piece from the middle of a very long bar, so that only its sides fade.
void DrawQueue::AddRibbon(const Rib& from, const Rib& to, const Material& material, float softness) {
    const MarkVertex pattern = VertexOf(material, {.roundness = 0, .softness = softness});
    const auto corner = [&](const Rib& rib, float side) {
        MarkVertex vertex = pattern;
        vertex.position = rib.center + rib.toEdge * side;
        // The point stays at 0 of a half length of 100, far from either end, while `side` runs
        // from edge to edge.
        vertex.place = {0, side, 100, 1};
        // The colour is premultiplied, so all four parts are scaled; this dims an additive ribbon
        // too.
        vertex.color *= rib.alpha;
        return vertex;
    };
    const Quad quad{{corner(from, -1), corner(from, 1), corner(to, 1), corner(to, -1)}, 0, DepthOf(to.center)};
    (material.onTop ? quadsOnTop : effects).push_back(quad);
}

}  // namespace engine
