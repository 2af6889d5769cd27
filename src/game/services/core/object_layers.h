#pragma once

#include "engine/scene/scene_object.h"
#include "game/ids/namespace.h"

namespace game {

/// Moves the object and all its descendants to a layer. Does nothing for an object that is gone.
inline void ChangeLayerRecursively(Ref<SceneObject> object, int layer) {
    if (object) object->VisitTree(Inactive::Include, [layer](SceneObject& part) { part.SetLayer(layer); });
}

}  // namespace game
