#pragma once

#include <vector>

#include "engine/navigation/bake_settings.h"
#include "engine/scene/component.h"
#include "engine/scene/layers.h"

namespace engine {

struct BakedSolid;

/// Gives its scene a navigation mesh, made from the scene's static colliders: the solid ones that are not part of a
/// body, an agent, a character controller or an obstacle.
///
/// It is baked at its first run, or by the first query before that, so it includes whatever the scene builds while it
/// wakes. Of several running surfaces, the one enabled last is used.
class NavMeshSurface final : public Component {
public:
    const BakeSettings& Settings() const { return _settings; }
    std::vector<BakedSolid> CollectSolids() const;

private:
    void OnLoaded(const Json& source);
    void OnEnable() override;
    void OnFirstRun() override;
    void OnDisable() override;

    LayerMask _layers = LayerMask::Everything();    ///< The floors and the walls.
    LayerMask _walkable = LayerMask::Everything();  ///< Those of them whose tops can be stood on.
    BakeSettings _settings;
    KR_FIELDS(_layers, _walkable, Inline(_settings));
};

}  // namespace engine
