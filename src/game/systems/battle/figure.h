#pragma once

#include "engine/animation/animator.h"
#include "engine/ecs/entity.h"
#include "engine/render/renderer.h"
#include "game/model/objects/engine_refs.h"

namespace game {

/// Starts or stops animating and drawing a character.
inline void ShowFigure(Entity character, bool isShown) {
    character.Get<AnimatorRef>().instance->SetEnabled(isShown);
    for (const Ref<Renderer>& renderer : character.Get<RendererRef>().instances) renderer->SetEnabled(isShown);
}

}  // namespace game
