/*
 * Random draws replace the loaded `rotation` and `scaleMultiplier` in place, so a value that is
 * not random stays as loaded.
 */
#include "game/model/spawning/spawn_points.h"

#include "engine/engine.h"

namespace game {

void ScaleAndRotationSpawnSettings::Init() {
    Random& random = Engine::Get().GameplayRandom();
    for (int index = 0; index < 3; ++index) {
        // Each chosen axis gets a draw of its own; the others keep their loaded angle.
        if (isRandomRotation && HasAxis(axis, index)) rotation[index] = random.Range(rotationRange.x, rotationRange.y);
    }
    if (isRandomScale) scaleMultiplier = random.Range(scaleRange.x, scaleRange.y);
}

}  // namespace game
