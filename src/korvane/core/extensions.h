#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/ordered_set.h"
#include "engine/scene/scene_object.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// On the ground plane.
inline float DistanceXZ(Vec3 a, Vec3 b) { return Length(Flat(a - b)); }
/// Turns the object about the vertical only.
inline void LookAtY(SceneObject& object, Vec3 target) { object.SetForward(Flat(target - object.Position())); }
/// The list must not be empty.
Vec3 GetCenterPoint(std::span<const Vec3> points);
Vec3 GetCenterPoint(std::span<const Ref<SceneObject>> objects);

/// "9,999", "12.34k", "123.5k", "1.23M".
std::string FormatNumber(int num);
/// "5s", "02m 05s", or with hours "01h 02m 05s".
std::string FormatTime(float time, bool hourInclude);
/// As EscapeUrl, with "%20" for a space.
std::string MyEscapeURL(std::string_view url);

/// A multiple of `step` from `min` up to but without `max`.
float GetRandomFloatWithStep(int min, int max, float step);

namespace detail {
int RandomBelow(int bound);
}

/// No item stays in its place.
template <class T>
std::vector<T>& Shuffle(std::vector<T>& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last) {
        std::swap(list[detail::RandomBelow(last)], list[last]);
    }
    return list;
}

template <class T, class Range>
OrderedSet<T>& AddRange(OrderedSet<T>& set, const Range& range) {
    for (const T& item : range) set.Add(item);
    return set;
}

}  // namespace korvane
