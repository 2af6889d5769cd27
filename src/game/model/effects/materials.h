#pragma once

#include <vector>

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "game/ids/namespace.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

struct MaterialTypeData {
    KRTag type;
    std::vector<Material> materials;  ///< The object's whole set.
    KR_FIELDS(type, materials);
};

/// How it looks by default, dead or invulnerable.
struct MaterialTypeRef {
    std::vector<MaterialTypeData> types;
    KR_FIELDS(types);
};

struct ChangeMaterialRequest : IKREcsRequest {
    KRTag MaterialType;
};

/// The flash of a character that was hit.
struct GlowEffect : IKRPoolRemove {
    engine::Curve Curve;
    float Duration = 0;  ///< Seconds.
    float Timer = 0;     ///< Seconds so far.
};

}  // namespace game
