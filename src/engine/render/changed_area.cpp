#include "engine/render/changed_area.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "engine/core/list.h"
#include "engine/render/shadow_map.h"

namespace engine {
namespace {

/// Pixels round each change: rasterising reaches pixels that an edge only touches, and filtering their neighbours.
constexpr int kRim = 2;
/// Pixels of the shadow map round each change: the look-up is filtered and taken a little way off the surface.
constexpr int kMapRim = 4;
/// Drawing a rectangle of its own costs about as much as this many pixels more of a shared one.
constexpr int kRectCost = 24 * 1024;
constexpr int kMostRects = 4;
/// Beyond this many, the changes are taken together at once.
constexpr int kMostToMerge = 64;

template <class T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

int Area(const ChangedArea::Rect& rect) { return (rect.z - rect.x) * (rect.w - rect.y); }

ChangedArea::Rect Union(const ChangedArea::Rect& a, const ChangedArea::Rect& b) {
    return {glm::min(glm::ivec2(a), glm::ivec2(b)), glm::max(glm::ivec2(a.z, a.w), glm::ivec2(b.z, b.w))};
}

std::array<Vec4, 8> CornersIn(const Mat4& matrix, const Bounds& box) {
    std::array<Vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        corners[corner] = matrix * Vec4(box.center + box.extents * sign, 1);
    }
    return corners;
}

}  // namespace

void ChangedArea::Begin(glm::ivec2 screen, std::span<const float> setting) {
    _rects.clear();
    _all = screen != _screen || !std::ranges::equal(setting, _setting);
    _screen = screen;
    _setting.assign(setting.begin(), setting.end());
}

void ChangedArea::AddWorld(const DrawQueue& queue, const Mat4& viewProjection) {
    _viewProjection = viewProjection;
    const auto compare = [&](std::span<const DrawQueue::Instance> list, Instances& before) {
        Take(queue, list, &before == &_outlines, _taken);
        Compare(_taken, before);
        std::swap(_taken, before);
    };
    compare(queue.solids, _solids);
    compare(queue.outlines, _outlines);
    compare(queue.translucents, _translucents);
    CompareQuads(queue.sprites, _sprites);
    CompareQuads(queue.effects, _effects);
    CompareQuads(queue.quadsOnTop, _quadsOnTop);
}

/// Each instance by its model, slot and rows, bit for bit, so that any change at all counts.
void ChangedArea::Take(const DrawQueue& queue, std::span<const DrawQueue::Instance> list, bool swells,
                       Instances& into) const {
    into.numbers.clear();
    into.starts.clear();
    into.bounds.clear();
    for (const DrawQueue::Instance& instance : list) {
        into.starts.push_back(Count(into.numbers));
        const auto address = std::bit_cast<std::array<float, 2>>(instance.model);
        into.numbers.emplace_back(address[0], address[1], std::bit_cast<float>(instance.model->Revision()),
                                  std::bit_cast<float>(instance.slot * 2 + int(instance.onTop)));
        const auto rows = queue.rows.begin() + instance.firstRow;
        into.numbers.insert(into.numbers.end(), rows, rows + instance.RowCount());
        // An outline swells its model by the first row's last number, in world units.
        into.bounds.push_back({instance.bounds.center, instance.bounds.extents + (swells ? glm::abs(rows->w) : 0.0f)});
    }
    into.starts.push_back(Count(into.numbers));
}

/// Instances are compared place by place: one that came, went or moved in the order changes where it is and where
/// the one that had its place was.
void ChangedArea::Compare(const Instances& now, const Instances& before) {
    const int nowCount = Count(now.bounds), beforeCount = Count(before.bounds);
    for (int i = 0; i < std::max(nowCount, beforeCount) && !_all; ++i) {
        const bool same = i < nowCount && i < beforeCount &&
                          now.starts[i + 1] - now.starts[i] == before.starts[i + 1] - before.starts[i] &&
                          std::memcmp(&now.numbers[now.starts[i]], &before.numbers[before.starts[i]],
                                      (now.starts[i + 1] - now.starts[i]) * sizeof(Vec4)) == 0;
        if (same) continue;
        if (i < nowCount) AddBox(now.bounds[i]);
        if (i < beforeCount) AddBox(before.bounds[i]);
    }
}

void ChangedArea::CompareQuads(std::span<const DrawQueue::Quad> now, std::vector<DrawQueue::Quad>& before) {
    const auto add = [&](const DrawQueue::Quad& quad) {
        std::array<Vec4, 4> corners;
        for (int i = 0; i < 4; ++i) corners[i] = _viewProjection * Vec4(quad.corners[i].position, 1);
        AddPoints(corners);
    };
    for (std::size_t i = 0; i < std::max(now.size(), before.size()) && !_all; ++i) {
        const bool same = i < now.size() && i < before.size() && SameBytes(now[i].corners, before[i].corners) &&
                          now[i].order == before[i].order && SameBytes(now[i].depth, before[i].depth);
        if (same) continue;
        if (i < now.size()) add(now[i]);
        if (i < before.size()) add(before[i]);
    }
    before.assign(now.begin(), now.end());
}

/// What is lit through the changed pixels of the map: the points that the sun sees there, between the lowest and the
/// highest of the solids.
void ChangedArea::AddShadows(glm::ivec4 mapArea, const SunView& sun, const DrawQueue& queue,
                             const Mat4& viewProjection) {
    if (_all || mapArea.x >= mapArea.z || mapArea.y >= mapArea.w || queue.solids.empty()) return;
    float lowest = queue.solids.front().bounds.Min().y, highest = queue.solids.front().bounds.Max().y;
    for (const DrawQueue::Instance& solid : queue.solids) {
        lowest = std::min(lowest, solid.bounds.Min().y);
        highest = std::max(highest, solid.bounds.Max().y);
    }
    const Mat4 fromSun = glm::inverse(sun.viewProjection);
    const auto clipOf = [](int pixel) {
        return (static_cast<float>(pixel - 1) / static_cast<float>(ShadowMap::kDrawnSide)) * 2 - 1;
    };
    const glm::ivec2 low = glm::ivec2(mapArea) - kMapRim, high = glm::ivec2(mapArea.z, mapArea.w) + kMapRim;
    std::array<Vec4, 8> corners;
    for (int corner = 0; corner < 8; ++corner) {
        // The sun's depth follows the height alone: the map lies along the ground.
        const float height = corner & 4 ? highest + 1 : lowest - 1;
        const float depth = (sun.viewProjection * Vec4(0, height, 0, 1)).z;
        const Vec4 seen(clipOf(corner & 1 ? high.x : low.x), clipOf(corner & 2 ? high.y : low.y), depth, 1);
        const Vec4 world = fromSun * seen;
        corners[corner] = viewProjection * Vec4(Vec3(world) / world.w, 1);
    }
    AddPoints(corners);
}

void ChangedArea::AddInterface(const UiDrawList& list, bool atlasChanged) {
    const std::vector<UiVertex>& now = list.Vertices();
    const std::vector<UiDrawList::Batch>& batches = list.Batches();
    const bool sameBatches = std::ranges::equal(batches, _uiBatches, [](const auto& a, const auto& b) {
        return a.shading == b.shading && a.texture == b.texture && a.quadCount == b.quadCount;
    });
    if (atlasChanged || !sameBatches || now.size() != _uiVertices.size()) _all = true;
    std::size_t quad = 0;
    for (const UiDrawList::Batch& batch : batches) {
        if (_all) break;
        // A camera's or a model's picture may change in any frame.
        const bool drawn = batch.texture.view || batch.texture.model;
        for (int i = 0; i < batch.quadCount; ++i, quad += 4) {
            const std::size_t bytes = 4 * sizeof(UiVertex);
            if (!drawn && std::memcmp(&now[quad], &_uiVertices[quad], bytes) == 0) continue;
            std::array<Vec4, 8> corners;
            for (int corner = 0; corner < 4; ++corner) {
                corners[corner] = now[quad + corner].position;
                corners[4 + corner] = _uiVertices[quad + corner].position;
            }
            AddPoints(corners);
        }
    }
    _uiVertices = now;
    _uiBatches = batches;
}

void ChangedArea::AddBox(const Bounds& box) { AddPoints(CornersIn(_viewProjection, box)); }

void ChangedArea::AddPoints(std::span<const Vec4> points) {
    if (_all) return;
    Vec2 low(1), high(-1);
    for (const Vec4& point : points) {
        if (!(point.w > 1e-6f)) {
            _all = true;
            return;
        }
        low = glm::min(low, Vec2(point) / point.w);
        high = glm::max(high, Vec2(point) / point.w);
    }
    const Vec2 size(_screen);
    const glm::ivec2 first =
        glm::clamp(glm::ivec2(glm::floor((low * 0.5f + 0.5f) * size)) - kRim, glm::ivec2(0), _screen);
    const glm::ivec2 end = glm::min(glm::ivec2(glm::ceil((high * 0.5f + 0.5f) * size)) + kRim, _screen);
    if (glm::all(glm::lessThan(first, end))) _rects.push_back({first, end});
}

std::span<const ChangedArea::Rect> ChangedArea::Rects() {
    if (_all) {
        _rects.assign(1, {0, 0, _screen});
        return _rects;
    }
    Merge();
    return _rects;
}

/// Rectangles that overlap, or nearly, are drawn as one.
void ChangedArea::Merge() {
    if (Count(_rects) > kMostToMerge) {
        Rect all = _rects.front();
        for (const Rect& rect : _rects) all = Union(all, rect);
        _rects.assign(1, all);
    }
    const auto growth = [](const Rect& a, const Rect& b) { return Area(Union(a, b)) - Area(a) - Area(b); };
    for (bool merged = true; merged;) {
        merged = false;
        std::size_t best = 0, other = 0;
        int least = 0;
        for (std::size_t i = 0; i < _rects.size(); ++i) {
            for (std::size_t j = i + 1; j < _rects.size(); ++j) {
                const int grows = growth(_rects[i], _rects[j]);
                if ((!merged || grows < least) && (grows <= kRectCost || Count(_rects) > kMostRects)) {
                    merged = true;
                    least = grows;
                    best = i;
                    other = j;
                }
            }
        }
        if (!merged) break;
        _rects[best] = Union(_rects[best], _rects[other]);
        _rects.erase(_rects.begin() + static_cast<std::ptrdiff_t>(other));
    }
    if (Count(_rects) == 1 && Area(_rects.front()) == _screen.x * _screen.y) _all = true;
}

}  // namespace engine
