#pragma once

#include "engine/math/vector.h"

namespace engine {

/// How finely the world is drawn under the interface, which is always drawn at the screen's own size. When frames
/// take longer than the budget, the world gives up its smooth edges first and then draws fewer pixels, a tenth of
/// each side at a time; when there is room again, it takes them back.
class ViewDetail {
public:
    /// Seconds of drawing a frame may take; 0 keeps the finest detail whatever drawing takes.
    void SetBudget(float seconds);
    float Budget() const { return _budget; }

    /// After each frame: the seconds that drawing it on a screen of `screen` pixels took, until it was shown or read,
    /// and the processor time that it took over the budget's cores, in seconds. Processor time weighs only on smooth
    /// edges: a software rasteriser spends most of it on their samples, and fewer pixels save it little of the rest.
    void Note(float seconds, glm::ivec2 screen, float processorSeconds = 0);

    /// The size of the world's picture for a screen of `screen` pixels.
    glm::ivec2 ViewSize(glm::ivec2 screen) const;
    /// Whether the world may have smooth edges.
    bool SmoothEdges() const { return _level == 0; }
    int Level() const { return _level; }

private:
    static float Scale(int level, glm::ivec2 screen);
    int CoarserFitting(glm::ivec2 screen) const;
    void Change(int step);

    float _budget = 0;
    int _level = 0;
    float _average = 0;  // seconds, of the frames since the last change
    float _processorAverage = 0;
    int _framesSinceChange = 0;
    int _patience = 0;  // frames to wait before a finer level is tried again
    bool _lastWasFiner = false;
};

}  // namespace engine
