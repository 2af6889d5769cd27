#pragma once

#include <vector>

#include "engine/render/draw_queue.h"
#include "engine/render/gpu_cache.h"
#include "engine/render/lighting.h"
#include "engine/render/render_target.h"
#include "engine/render/shadow_map.h"

namespace engine {

/// Draws the stage as one camera sees it.
class WorldPass {
public:
    explicit WorldPass(DrawStats& stats);

    /// Leaves the target's view bound, with the world's depth in it.
    void Draw(const Camera& camera, RenderTarget& target);

    // The same in two steps, for a view that is drawn in parts

    /// Gathers what the camera sees and draws its shadows. A `steady` view takes the camera as still while it moves
    /// less than a small part of a pixel from where it was last drawn, so that the noise of a camera that follows
    /// something does not change every pixel in every frame.
    void Prepare(const Camera& camera, bool steady = false);
    /// Draws what was prepared, as often as asked.
    void DrawPrepared(RenderTarget& target);
    const DrawQueue& Prepared() const { return _queue; }
    const Mat4& ViewProjection() const { return _viewProjection; }
    const SunView& Sun() const { return _sun; }
    bool HasShadows() const { return !_queue.casters.empty(); }
    /// The pixels of the shadow map that can differ from the last frame's, as in ShadowMap::AreaOf.
    glm::ivec4 ShadowMapChange() const { return _mapChange; }
    /// All that the view's every pixel depends on besides what is in the queue.
    void AddSetting(std::vector<float>& setting) const;

private:
    using Instances = std::span<const DrawQueue::Instance>;

    struct UploadedModel {
        int revision;
        std::vector<gl::Geometry> sections;
    };

    /// The casters that stand still are drawn into a map of their own, which is reused while they stay still.
    void DrawCasters(const SunView& sun);
    /// Whether each caster is as it was in the last frame, seen by the same sun; none is if any came or went.
    void FindStillCasters(const SunView& sun);
    void DrawSolids(const SunView* sun);
    void DrawOutlines();
    void DrawTranslucents(bool onTop);
    void DrawQuads(std::span<const DrawQueue::Quad> quads, bool onTop);

    void UseLit(const gl::Program& program) const;
    void DrawInstances(const gl::Program& program, Instances instances);
    void DrawBatch(const gl::Program& program, Instances batch);
    const gl::Geometry& GeometryOf(const Model& model, int slot);

    DrawStats& _stats;
    gl::Program _caster, _shadowed, _unshadowed, _outline, _translucent, _mark;
    gl::Buffer _instanceRows{GL_UNIFORM_BUFFER};
    gl::Geometry _quads{3, 4, 4, 4, 4, 2};
    ShadowMap _shadowMap;
    // The casters of the last frame: the sun's view, then each caster's model, slot and joints.
    std::vector<Vec4> _lastCasters, _casters;
    std::vector<int> _casterStarts;  // where each caster begins in _casters
    std::vector<bool> _still;        // of each caster of this frame
    std::vector<bool> _inStillMap;   // of the casters of the frame in which the still map was drawn
    glm::ivec4 _movedArea{0};        // of the map, where the casters that moved were drawn over the still ones
    glm::ivec4 _mapChange{0};
    GpuCache<UploadedModel> _models;

    // Of the view being drawn
    DrawQueue _queue;
    Daylight _daylight;
    Color _background;
    SunView _sun;
    Mat4 _viewProjection;
    Vec3 _eye;
    Mat4 _steadyViewProjection{0};
    Vec3 _steadyEye{0};

    // Kept for their memory
    std::vector<Vec4> _batchRows;
    std::vector<DrawQueue::MarkVertex> _quadVertices;
    std::vector<std::uint32_t> _quadIndices;
};

}  // namespace engine
