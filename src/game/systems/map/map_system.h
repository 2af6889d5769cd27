#pragma once

#include "game/model/map/levels_map.h"
#include "game/model/objects/engine_refs.h"
#include "game/services/core/entity_search.h"
#include "game/services/level/level_service.h"
#include "game/systems/game_system.h"

namespace game {

using OutlinedPoints = Filter<With<LevelPoint, LevelPointOutline>>;

/// The base of the systems that work with the camera of the levels map.
class MapSystem : public GameSystem {
protected:
    static std::optional<Entity> PointOf(EntitySet points, int level) {
        return GetSingleEntityWithCondition<LevelPoint>(points,
                                                        [&](const LevelPoint& point) { return point.Level == level; });
    }

    /// Where the part of the map that the player may see ends.
    std::optional<Entity> LastOpenPoint(EntitySet points) const {
        return PointOf(points, _levels->GetLastSegmentLevel(_levels->GetCurrentLevel()));
    }

    MapCameraAdjustPositionRequest& SendCamera(Entity camera, Entity point) {
        auto& request = Raise<MapCameraAdjustPositionRequest>(point.Pack());
        request.MapCameraPackedEntity = camera.Pack();
        return request;
    }

    Filter<With<CameraRef, MapCamera>> _mapCameras{*this};
    KRInject<IKRLevelService> _levels{*this};
};

}  // namespace game
