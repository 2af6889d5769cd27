#pragma once

#include "engine/ecs/entity.h"
#include "engine/scene/scene_object.h"
#include "game/model/abilities/hit_effects.h"

namespace game {

/// Shows or hides that a character burns, bleeds or is slowed, if it has such a view.
template <class View>
void ShowEffect(Entity character, bool shown) {
    const auto* view = character.TryGet<View>();
    if (!view) return;
    for (const Ref<SceneObject>& object : view->ViewObjects) object->SetActive(shown);
}

}  // namespace game
