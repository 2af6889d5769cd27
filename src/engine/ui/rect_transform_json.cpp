#include "engine/assets/type_of.h"
#include "engine/ui/placement.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

/// A place as for Align, "stretch", or [minX, minY, maxX, maxY].
struct Anchor {
    Align place;
    std::optional<Vec4> span;

    void ReadJson(const Json& json, Reader& reader) {
        if (json.IsString() && json.AsString() == "stretch") {
            span = Vec4(0, 0, 1, 1);
        } else if (json.IsArray() && json.Items().size() == 4) {
            value_forms::Read(span.emplace(), json);
        } else {
            place.ReadJson(json, reader);
        }
    }
};

/// A rectangle as content writes it. A side whose length is not given stretches.
struct WrittenRect {
    Anchor anchor;
    std::optional<Align> pivot;  ///< The anchor's place by default.
    std::optional<Vec2> size;
    std::optional<float> width, height;
    float maxWidth = kInfinity, maxHeight = kInfinity;
    Insets margin;  ///< From the edges that it is anchored to.
    Vec2 offset;
    KR_FIELDS(anchor, pivot, size, width, height, maxWidth, maxHeight, margin, offset);

    std::optional<float> Length(int axis) const {
        const std::optional<float> own = axis == kAxisX ? width : height;
        return own || !size ? own : (*size)[axis];
    }

    /// The lower and the upper anchor.
    Vec2 Span(int axis) const {
        if (anchor.span) return {(*anchor.span)[axis], (*anchor.span)[axis + 2]};
        return Length(axis) ? Vec2(anchor.place.fraction[axis]) : Vec2(0, 1);
    }
};

}  // namespace

void RectTransform::ReadJson(const Json& json, Reader& reader) {
    WrittenRect written;
    reader.ReadFields(written, json, "RectTransform");
    _pivot = written.pivot.value_or(written.anchor.place).fraction;
    _maxSize = {written.maxWidth, written.maxHeight};

    Vec2 position = written.offset + Vec2(GetObject().LocalPosition());
    for (const int axis : {kAxisX, kAxisY}) {
        _anchorMin[axis] = written.Span(axis).x;
        _anchorMax[axis] = written.Span(axis).y;
        const float low = written.margin.Low()[axis], high = written.margin.High()[axis];
        _sizeDelta[axis] = Stretches(axis) ? -(low + high) : written.Length(axis).value_or(0);
        position[axis] += LerpUnclamped(low, -high, Stretches(axis) ? _pivot[axis] : _anchorMin[axis]);
    }
    SetAnchoredPosition(position);
}

}  // namespace engine
