#include "game/model/objects/visibility.h"
#include "game/systems/camera/main_camera.h"
#include "game/systems/game_system.h"
#include "game/systems/level/spawn_systems.h"

namespace game {

/// Keeps IsVisible on whatever the main camera shows. The box neither turns nor grows with its object. A hidden
/// object is not shown, wherever it stands.
class VisibilityCheckSystem final : public GameSystem {
    Filter<With<VisibilityBounds, Spawned>> _watched{*this};

    void Tick() override {
        const Ref<Camera> camera = FindMainCamera(GetWorld());
        if (!camera) return;
        const Frustum view = camera->FrustumPlanes();
        for (Entity entity : _watched) {
            Bounds box = entity.Get<VisibilityBounds>().bounds;
            box.center += PositionOf(entity);
            SetVisible(entity, ObjectOf(entity).IsActiveInHierarchy() && Intersects(view, box));
        }
    }

    static void SetVisible(Entity entity, bool isVisible) {
        if (isVisible == entity.Has<IsVisible>()) return;
        SetTag<IsVisible>(entity, isVisible);
        entity.Add<VisibilityChangeEvent>();
    }
};
KR_SYSTEM(VisibilityCheckSystem);

}  // namespace game
