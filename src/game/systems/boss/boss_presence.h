#pragma once

#include "engine/ecs/world.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/model/camera/focus.h"
#include "game/model/objects/engine_refs.h"
#include "korvane/tags/tag.h"

namespace game {

// What the boss systems do alike to the boss.

/// The first of its tags names the boss and keys its data.
inline KRTag BossTagOf(Entity boss) { return boss.Get<TagRef>().tags.at(0); }

/// The camera turns to the boss's camera target for that long, from the next frame on.
inline void FocusCameraOnBoss(World& world, Entity boss, float seconds) {
    FocusOnCameraTargetTag focus;
    focus.focusTag = BossTagOf(boss);
    focus.Timer = seconds;
    world.Create(focus);
}

inline void SetAgentEnabled(Entity boss, bool enabled) {
    if (const auto* agent = boss.TryGet<NavMeshAgentRef>()) agent->instance->SetEnabled(enabled);
}

}  // namespace game
