#pragma once

#include <span>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/matrix.h"
#include "engine/render/draw_queue.h"
#include "engine/ui/draw_list.h"

namespace engine {

struct SunView;

/// Where on the screen a frame can differ from the one drawn before it, worked out from what is drawn rather than
/// from its pixels. Drawing the frame again only within its rectangles, over the last one, gives the same picture to
/// the bit as drawing all of it: every pixel outside them is reached by the same draws of the same things, in the
/// same order, as before.
class ChangedArea {
public:
    /// Pixels from the screen's lowest corner: the first column and row, then those past the last.
    using Rect = glm::ivec4;

    /// Starts a frame. `setting` holds what every pixel may depend on (the camera, the light, the detail); any change
    /// in it changes the whole screen.
    void Begin(glm::ivec2 screen, std::span<const float> setting);
    void AddAll() { _all = true; }

    /// What the world's camera sees, seen through `viewProjection`.
    void AddWorld(const DrawQueue& queue, const Mat4& viewProjection);
    /// Where the shadow map differs from the last frame's (pixels of the map, as ShadowMap::AreaOf gives them), for
    /// the solids that look it up.
    void AddShadows(glm::ivec4 mapArea, const SunView& sun, const DrawQueue& queue, const Mat4& viewProjection);
    /// `atlasChanged` when a page of the glyph atlas was written to, which any glyph may show.
    void AddInterface(const UiDrawList& list, bool atlasChanged);

    /// Few rectangles that hold every change of the frame; none when nothing changed.
    std::span<const Rect> Rects();
    bool ChangesAll() const { return _all; }

private:
    /// A list of instances, as compared from one frame to the next.
    struct Instances {
        std::vector<Vec4> numbers;
        std::vector<int> starts;  ///< Of each instance in `numbers`, and its end.
        std::vector<Bounds> bounds;
    };

    void Take(const DrawQueue& queue, std::span<const DrawQueue::Instance> list, bool swells, Instances& into) const;
    void Compare(const Instances& now, const Instances& before);
    void CompareQuads(std::span<const DrawQueue::Quad> now, std::vector<DrawQueue::Quad>& before);
    void AddBox(const Bounds& box);
    /// Of points in clip space; a point behind the eye changes all.
    void AddPoints(std::span<const Vec4> points);
    void Merge();

    glm::ivec2 _screen{0};
    Mat4 _viewProjection{1};
    bool _all = true;
    std::vector<float> _setting;
    std::vector<Rect> _rects;

    Instances _taken;  ///< Of this frame, kept for its memory.

    // Of the last frame
    Instances _solids, _outlines, _translucents;
    std::vector<DrawQueue::Quad> _sprites, _effects, _quadsOnTop;
    std::vector<UiVertex> _uiVertices;
    std::vector<UiDrawList::Batch> _uiBatches;
};

}  // namespace engine
