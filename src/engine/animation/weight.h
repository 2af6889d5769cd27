#pragma once

#include <algorithm>

namespace engine {

/// A weight that is eased towards 0 never gets there, so a layer or a constraint below this counts as off.
inline constexpr float kLeastWeight = 0.001f;

/// Into 0..1; NaN gives 0.
constexpr float ClampWeight(float weight) { return weight > 0 ? std::min(weight, 1.0f) : 0; }

}  // namespace engine
