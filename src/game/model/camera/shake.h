#pragma once

#include <vector>

#include "game/model/camera/camera_shake_data.h"
#include "korvane/ecs/marks.h"

namespace game {

struct CameraShakeRequest : IKREcsRequest {
    std::vector<CameraShakeData> Data;
};

/// Replaces the shakes of a request that is aimed at this entity.
struct CameraShakeOnRequest {
    std::vector<CameraShakeData> data;
    KR_FIELDS(data);
};

}  // namespace game
