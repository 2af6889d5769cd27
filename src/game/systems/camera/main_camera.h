#pragma once

#include "engine/ecs/world.h"
#include "engine/render/camera.h"
#include "game/model/camera/camera.h"
#include "game/model/objects/engine_refs.h"

namespace game {

/// Empty between scenes, when there is none or more than one.
inline Ref<Camera> FindMainCamera(World& world) {
    const EntitySet cameras = world.Query<With<CameraRef, MainCamera>>();
    return cameras.Count() == 1 ? cameras.First()->Get<CameraRef>().instance : nullptr;
}

}  // namespace game
