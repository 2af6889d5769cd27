#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/math/plane.h"
#include "engine/render/mark.h"
#include "engine/render/model.h"

namespace engine {

class Camera;
class Outline;

inline Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

/// One section of a model as a renderer hands it in.
struct PosedModel {
    const Model& model;
    int slot;
    const Material& material;
    std::span<const Mat4> pose;  ///< The world matrix of each joint.
    Bounds bounds;
    bool castsShadow;
    const Outline* outline;
};

/// What one camera sees, culled and put in the order in which it is drawn. It knows nothing of OpenGL.
class DrawQueue {
public:
    /// The rows of numbers that describe a material to the shader. Three for each joint follow them.
    static constexpr int kMaterialRows = 4;

    /// Neighbours with the same model, slot and `onTop` are drawn together.
    struct Instance {
        const Model* model;
        int slot;
        bool onTop;
        float depth;
        int firstRow;
        Bounds bounds;

        int RowCount() const { return kMaterialRows + 3 * static_cast<int>(model->Joints().size()); }
        bool SharesDrawWith(const Instance& o) const { return model == o.model && slot == o.slot && onTop == o.onTop; }
    };

    /// Colours are premultiplied, and an additive one has no alpha.
    struct MarkVertex {
        Vec3 position;
        Vec4 place;  ///< The point in the shape, then the shape's half size; the shorter half is 1.
        Vec4 shape;  ///< As in MarkShape.
        Vec4 color;
        Vec4 emptyColor;
        Vec2 fill;  ///< The path and the amount.
    };

    struct Quad {
        std::array<MarkVertex, 4> corners;
        int order;
        float depth;
    };

    /// A cut across a ribbon.
    struct Rib {
        Vec3 center;
        Vec3 toEdge;
        float alpha;
    };

    /// Gathers from the stage. `shadowVolume` holds all that can cast a shadow into the view; without it nothing does.
    void Fill(const Camera& camera, const Frustum* shadowVolume);

    // For renderers

    Quat ViewRotation() const { return _viewRotation; }
    bool Sees(const Bounds& bounds) const { return Intersects(_frustum, bounds); }
    /// Room for a pose, until the next call.
    std::span<Mat4> ScratchPose(std::size_t joints) { return std::span(_scratchPose).first(joints); }

    void AddModel(const PosedModel& posed);
    void AddSprite(const Mark& mark, const Material& material, int order);
    void AddParticle(const Mark& mark, const Material& material);
    void AddRibbon(const Rib& from, const Rib& to, const Material& material, float softness);

    // For the passes, in the order of drawing

    std::vector<Vec4> rows;
    std::vector<Instance> casters;
    std::vector<Instance> solids;
    std::vector<Instance> outlines;
    std::vector<Quad> sprites;
    std::vector<Instance> translucents;
    std::vector<Quad> effects;
    std::vector<Quad> quadsOnTop;

private:
    float DepthOf(Vec3 point) const { return Dot(point - _viewPosition, _viewRotation * kForward); }
    /// Models are sorted by it, so that a floor comes after what stands on it and hides it.
    float FarDepthOf(const Bounds& box) const {
        return DepthOf(box.center) + Dot(box.extents, glm::abs(_viewRotation * kForward));
    }
    Instance AddRows(const PosedModel& posed, const std::array<Vec4, kMaterialRows>& materialRows);
    Quad QuadOf(const Mark& mark, const Material& material, int order) const;
    void Sort();

    Vec3 _viewPosition;
    Quat _viewRotation = kIdentity;
    Frustum _frustum;
    const Frustum* _shadowVolume = nullptr;
    std::array<Mat4, Model::kMostJoints> _scratchPose;
};

}  // namespace engine
