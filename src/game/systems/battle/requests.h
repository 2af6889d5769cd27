#pragma once

#include <vector>

#include "engine/ecs/entity.h"
#include "game/model/effects/vfx_spawn_data.h"
#include "korvane/tags/tag.h"

namespace game {

/// Asks for effects at an entity's position. Returns the request's own entity, which a delay may be put on.
Entity RequestVFX(Entity target, const std::vector<VFXSpawnData>& effects);

/// `type` is a tag of the group "Material Type".
void RequestMaterial(Entity target, const KRTag& type);

/// Replaces an earlier heal of the same frame, and shows the target's healing effect if it has one.
void HealWithEffect(Entity target, float points);

}  // namespace game
