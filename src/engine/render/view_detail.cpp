#include "engine/render/view_detail.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kSettleFrames = 10;       // after a change, before the next; the first few frames are not typical
constexpr float kSmoothing = 0.2f;      // of each new frame in the running average
constexpr float kRoom = 0.6f;           // of the budget, under which a finer level is tried
constexpr int kMostPatience = 600;      // frames, after finer levels failed again and again
constexpr int kScaledLevels = 6;        // beyond the one without smooth edges: 0.9 to 0.4 of each side
constexpr float kStep = 0.1f;           // of each side
constexpr float kLeastShortSide = 400;  // pixels; a world drawn smaller than this would be a blur
constexpr int kLastLevel = 1 + kScaledLevels;
constexpr float kSmoothEdgesCost = 2;  // times that of the same pixels without them
constexpr float kAim = 0.85f;          // of the budget, for a frame after a change to a coarser level

}  // namespace

void ViewDetail::SetBudget(float seconds) {
    _budget = seconds;
    if (seconds <= 0) *this = {};
}

void ViewDetail::Note(float seconds, glm::ivec2 screen, float processorSeconds) {
    if (_budget <= 0) return;
    const auto smoothed = [&](float average, float value) {
        return _framesSinceChange == 0 ? value : average + (value - average) * kSmoothing;
    };
    _average = smoothed(_average, seconds);
    _processorAverage = smoothed(_processorAverage, processorSeconds);
    if (++_framesSinceChange < kSettleFrames) return;
    const float withSamples = std::max(_average, _processorAverage);
    const float spent = _level <= 1 ? withSamples : _average;
    const bool canCoarsen = _level == 0 || (_level < kLastLevel && Scale(_level + 1, screen) < Scale(_level, screen));
    if ((_level == 0 ? withSamples : _average) > _budget && canCoarsen) {
        // A finer level that was late at once is tried again only after a longer while.
        if (_lastWasFiner) _patience = std::min(std::max(kSettleFrames, _patience * 2), kMostPatience);
        Change(CoarserFitting(screen) - _level);
    } else if (spent < _budget * kRoom && _level > 0 && _framesSinceChange >= _patience) {
        Change(-1);
    }
}

/// The finest coarser level at which the frame would fit, taking drawing to cost as much as the pixels drawn.
int ViewDetail::CoarserFitting(glm::ivec2 screen) const {
    const auto cost = [&](int level) {
        const float scale = Scale(level, screen);
        return scale * scale * (level == 0 ? kSmoothEdgesCost : 1);
    };
    int level = _level + 1;
    while (level < kLastLevel && Scale(level + 1, screen) < Scale(level, screen) &&
           _average * cost(level) / cost(_level) > _budget * kAim) {
        ++level;
    }
    return level;
}

float ViewDetail::Scale(int level, glm::ivec2 screen) {
    const float least = std::min(1.0f, kLeastShortSide / static_cast<float>(std::max(1, std::min(screen.x, screen.y))));
    return std::max(least, 1 - kStep * static_cast<float>(std::max(0, level - 1)));
}

glm::ivec2 ViewDetail::ViewSize(glm::ivec2 screen) const {
    const float scale = Scale(_level, screen);
    if (scale >= 1) return screen;
    return glm::max(glm::ivec2(1), glm::ivec2(glm::round(glm::vec2(screen) * scale)));
}

void ViewDetail::Change(int step) {
    _lastWasFiner = step < 0;
    _level += step;
    _framesSinceChange = 0;
}

}  // namespace engine
