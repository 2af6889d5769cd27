/*
 * Moves the camera of the levels map. The event handlers only raise a
 * MapCameraAdjustPositionRequest; its handler works out the goal and either jumps there or puts a
 * MoveTarget on the camera, and MoveMapsCameraSystem steps towards that and removes it on arrival.
 * While MoveTarget is there, swipes are ignored, and its absence tells the boss handler that the
 * glide is over. The request must therefore have become a MoveTarget before the boss handler's
 * next tick, or arrival would be announced at once.
 */
#include "game/ids/events.h"
#include "game/services/core/input_service.h"
#include "game/systems/map/map_system.h"
#include "game/systems/map/map_systems.h"
#include "korvane/ecs/object_refs.h"

namespace game {
namespace {

struct Pace {
    float maxSpeed;      ///< Metres a second.
    float acceleration;  ///< Metres a second squared.
};

// At full acceleration this reaches top speed after 750 / 1500 = 0.5 seconds and 187.5 metres;
// kSolemn needs 1 second and 150 metres.
constexpr Pace kBrisk{750, 1500};
constexpr Pace kSolemn{300, 300};

// An omitted offset is stored as nullopt, which the request's handler takes as zero.
void Glide(MapCameraAdjustPositionRequest& request, Pace pace, std::optional<Vec3> offset = {}) {
    request.MaxSpeed = pace.maxSpeed;
    request.AccelerationModifier = pace.acceleration;
    request.Offset = offset;
}

}  // namespace

/// Takes the camera to the next boss, and says when it is there.
class BossAnimationOnLevelsMapHandlerSystem final : public MapSystem {
    static constexpr float kApproach = 50;  // metres along the camera's forward axis

    OutlinedPoints _points{*this};
    bool _isStarted = false;
    // True while the glide is under way, and never without _isStarted.
    bool _isMoved = false;

    void Tick() override {
        if (HasEventCallback(KREvents::UI__StartBossAnimation)) _isStarted = true;
        if (!_isStarted) return;
        const std::optional<Entity> camera = TrySingle(_mapCameras);
        if (!camera) return;

        if (!_isMoved) {
            // With no boss point both flags turn false, so the start is dropped and not retried.
            // With no camera, the return above keeps _isStarted and the start waits.
            _isStarted = _isMoved = TrySetOff(*camera);
        } else if (!camera->Has<MoveTarget>()) {
            Broadcast(KREvents::UI__ShowBossAnimation);
            _isStarted = _isMoved = false;
        }
    }

    bool TrySetOff(Entity camera) {
        const std::optional<Entity> boss = PointOf(_points, _levels->GetNearestBossLevel(_levels->GetCurrentLevel()));
        if (!boss) return false;
        // The x of the forward step is replaced by the gap in x between boss and camera: with the
        // boss at 30 and the camera at 10 it is 20.
        const Vec3 offset = WithX(ObjectOf(camera).Forward() * kApproach, PositionOf(*boss).x - PositionOf(camera).x);
        Glide(SendCamera(camera, *boss), kSolemn, offset);
        return true;
    }
};
KR_SYSTEM(BossAnimationOnLevelsMapHandlerSystem);

/// Brings the selected level into the part of the view that its panel leaves free.
class SelectLevelHandlerSystem final : public MapSystem {
    Filter<With<LevelPoint>> _points{*this};
    Filter<With<ExtraLevelPoint>> _extraPoints{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::UI__SelectLevel)) return;
        for (Entity camera : _mapCameras) {
            if (const auto point = SelectedPoint()) {
                Glide(SendCamera(camera, *point), kBrisk, camera.Get<MapCamera>().SelectedPointOffset);
            }
        }
    }

    std::optional<Entity> SelectedPoint() {
        const KRLevel extra = _levels->GetSelectedExtraLevel();
        // A set extra level takes precedence. If no extra point carries it, the result is empty
        // and the camera stays where it is, with no fallback to the campaign level.
        if (!extra.IsSet()) return PointOf(_points, _levels->GetSelectedLevelIndex());
        return GetSingleEntityWithCondition<ExtraLevelPoint>(
            _extraPoints, [&](const ExtraLevelPoint& point) { return point.Level == extra; });
    }
};
KR_SYSTEM(SelectLevelHandlerSystem);

/// Back to the selected level of the campaign, even from an extra one.
class DeselectLevelHandlerSystem final : public MapSystem {
    Filter<With<LevelPoint>> _points{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::UI__DeselectLevel)) return;
        for (Entity camera : _mapCameras) {
            if (const auto point = PointOf(_points, _levels->GetSelectedLevelIndex()))
                Glide(SendCamera(camera, *point), kBrisk);
        }
    }
};
KR_SYSTEM(DeselectLevelHandlerSystem);

/// Finds the place on the camera's line that is level with a point, and jumps or sets off there.
class MapCameraAdjustPositionHandlerSystem final : public GameSystem {
    static constexpr float kStoppingDistance = 1;  // metres

    Filter<With<MapCameraAdjustPositionRequest>> _requests{*this};

    void Tick() override {
        for (Entity entity : _requests) {
            const auto& request = entity.Get<MapCameraAdjustPositionRequest>();
            const std::optional<Entity> camera = Unpack(request.MapCameraPackedEntity);
            const std::optional<Entity> point = Unpack(request.TargetPackedEntity);
            // Either entity may have gone since the request was raised.
            if (!camera || !point) continue;

            const Vec3 goal = PlaceLevelWith(*camera, PositionOf(*point).z) + request.Offset.value_or(kZero);
            if (request.IsInstantly) {
                ObjectOf(*camera).SetPosition(goal);
            } else {
                // currentSpeed is not given and so starts from its default: a new request during a
                // glide does not carry the old speed over.
                camera->Set(MoveTarget{.targetPosition = goal,
                                       .maxSpeed = request.MaxSpeed,
                                       .accelerationModifier = request.AccelerationModifier,
                                       .stoppingDistance = kStoppingDistance});
            }
        }
    }

    static Vec3 PlaceLevelWith(Entity camera, float z) {
        const auto& line = camera.Get<MapCamera>();
        const Vec3 direction = Normalized(line.EndConstraint - line.StartConstraint);
        const Vec3 onLine = line.StartConstraint + direction * (z - PositionOf(camera).z);
        // The constraints are in the space of the camera's parent, which must exist.
        // TransformPoint can change z, so the wanted world z is put back afterwards.
        return WithZ(ObjectOf(camera).Parent()->TransformPoint(onLine), z);
    }
};
KR_SYSTEM(MapCameraAdjustPositionHandlerSystem);

/// Carries a glide on, or else scrolls with the player's swipes.
class MoveMapsCameraSystem final : public MapSystem {
    Filter<With<LevelPoint>> _points{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        for (Entity camera : _mapCameras) {
            if (camera.Has<MoveTarget>()) {
                Approach(camera);
            } else if (const auto last = LastOpenPoint(_points)) {
                Scroll(ObjectOf(camera), camera.Get<MapCamera>(), PositionOf(*last));
            }
        }
    }

    static void Approach(Entity camera) {
        auto& move = camera.Get<MoveTarget>();
        const float acceleration = AccelerationOf(move, Distance(PositionOf(camera), move.targetPosition));
        // The lower bound keeps braking from turning into a move backwards.
        move.currentSpeed = Clamp(move.currentSpeed + acceleration * Time::Delta(), 0.0f, move.maxSpeed);
        const Vec3 position = MoveTowards(PositionOf(camera), move.targetPosition, move.currentSpeed * Time::Delta());
        ObjectOf(camera).SetPosition(position);
        if (Distance(position, move.targetPosition) <= move.stoppingDistance) camera.Delete<MoveTarget>();
    }

    /// It eases off as it nears the speed from which it can just stop in time, and brakes above that.
    static float AccelerationOf(const MoveTarget& move, float distance) {
        const float full = move.accelerationModifier;
        // Stopping from speed v takes v * v / (2 * full) metres. With full at 300 and 150 metres
        // left, the stoppable speed is 300.
        const float stoppableSpeed = std::sqrt(2 * full * distance);
        if (move.currentSpeed >= stoppableSpeed) return -full;
        const float gap = stoppableSpeed - move.currentSpeed;
        const float secondsToStop = move.currentSpeed / full;
        // In that case speed 100 compares 200 / 300 = 0.67 seconds with 0.33 to stop and gets
        // full; speed 200 compares 0.33 with 0.67 and gets 100 / 0.67 = 150. The change comes at
        // half the stoppable speed, where both formulas give full, so there is no jerk. At speed 0
        // the first choice holds, which avoids a division by zero.
        return gap / full > secondsToStop ? full : gap / secondsToStop;
    }

    void Scroll(SceneObject& camera, const MapCamera& limits, Vec3 lastPoint) const {
        const float nearest = limits.StartConstraint.z;
        // The limit is a local z, built from the camera's own z and the point's depth in front of
        // it: at 100, with the point 40 ahead and a MaxSegmentOffset.z of -10, it is 130.
        const float farthest =
            camera.LocalPosition().z + limits.MaxSegmentOffset.z + camera.InverseTransformPoint(lastPoint).z;
        const Vec3 position = camera.LocalPosition() + camera.Forward() * _input->SwipeVector().y * Time::Delta();
        camera.SetLocalPosition(WithZ(position, position.z <= nearest ? nearest : std::min(position.z, farthest)));
    }
};
KR_SYSTEM(MoveMapsCameraSystem);

}  // namespace game
