/*
 * Moves, zooms and turns the main camera, and shakes it on request. Two systems work out extra
 * field of view, one from zones and one from nearby enemies, and leave it in components on the
 * camera. CameraSystem picks a target by priority and adds both extras to the base view of that
 * target's framing. It only reads the priorities, so whatever raises them has to run before it in
 * the frame. Position, view and rotation are eased from their present values, which makes a change
 * of target a glide and not a cut.
 */
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/camera/camera.h"
#include "game/model/camera/shake.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/player/player.h"
#include "game/services/core/input_service.h"
#include "game/systems/camera/camera_systems.h"
#include "game/systems/game_system.h"
#include "korvane/core/extensions.h"

namespace game {

// Hands the cameras the extra view of a zone that has CanInteract. Several such zones are not
// summed: with 5 and 10 the one visited last counts, not 15. With none, the extra goes back to 0.
class SetDynamicCameraSettingsSystem final : public GameSystem {
    Filter<With<DynamicCameraZone, CanInteract>> _occupiedZones{*this};
    Filter<With<DynamicCameraSettings>> _cameras{*this};

    void Tick() override {
        float extra = 0;
        for (Entity zone : _occupiedZones) extra = zone.Get<DynamicCameraZone>().ExtraFOV;
        for (Entity camera : _cameras) camera.Get<DynamicCameraSettings>().ExtraFOV = extra;
    }
};
KR_SYSTEM(SetDynamicCameraSettingsSystem);

/// Widens the view as enemies gather round the player.
class CalculateCameraBattleSettingsSystem final : public GameSystem {
    Filter<With<MainCamera, CameraRef, BattleCameraSettings>> _cameras{*this};
    Filter<With<Player, Character, Spawned>, Without<Die>> _players{*this};
    Filter<With<Enemy, Spawned>, Without<Die>> _enemies{*this};

    void Tick() override {
        const auto player = _players.First();
        // Without a living player the last extra stays in place.
        if (!player) return;
        for (Entity camera : _cameras) {
            auto& battle = camera.Get<BattleCameraSettings>();
            const float extra =
                battle.FOVPerEnemy * static_cast<float>(EnemiesNear(PositionOf(*player), battle.ViewRadius));
            // At 1.5 per enemy and a limit of 10, 4 enemies give 6 and 8 give 10 instead of 12.
            // The outer bound keeps a negative setting from narrowing the view.
            battle.CurrentExtraFOV = std::max(std::min(extra, battle.AddingFOVLimit), 0.0f);
        }
    }

    int EnemiesNear(Vec3 point, float radius) const {
        int count = 0;
        // Each comparison adds 0 or 1. Height is ignored, and an enemy exactly on the radius
        // counts.
        for (Entity enemy : _enemies) count += DistanceXZ(PositionOf(enemy), point) <= radius;
        return count;
    }
};
KR_SYSTEM(CalculateCameraBattleSettingsSystem);

/// Eases the main camera towards the target with the highest priority.
class CameraSystem final : public GameSystem {
    // The starting bar for the search. A target has to be above it, so one with this priority or
    // less is not chosen.
    static constexpr int kNeverChosen = -99'999'999;
    // For targets without CameraSettings. The zero offset takes the camera to the target's own
    // position, so such a target marks where the camera stands.
    static constexpr CameraSettings kPlainFraming{.offset = kZero,
                                                  .rotation = {60, 0, 0},
                                                  .acceleration = 5,
                                                  .inactiveFieldOfView = 80,
                                                  .activeFieldOfView = 80,
                                                  .accelerationFieldOfView = 3,
                                                  .accelerationOfRotate = 3};

    Filter<With<CameraRef, MainCamera, ExtraMovementRotation, BattleCameraSettings, DynamicCameraSettings>> _cameras{
        *this};
    Filter<With<CameraTarget>> _targets{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        const auto target = ChooseTarget();
        // With no target the camera keeps its place, view and rotation.
        if (!target) return;
        const CameraSettings& framing = target->Has<CameraSettings>() ? target->Get<CameraSettings>() : kPlainFraming;
        for (Entity camera : _cameras) {
            Follow(ObjectOf(camera), PositionOf(*target), framing);
            Zoom(camera, framing);
            Turn(camera, framing);
        }
    }

    /// Of equals, the first.
    std::optional<Entity> ChooseTarget() const {
        std::optional<Entity> chosen;
        int highest = kNeverChosen;
        for (Entity target : _targets) {
            const int priority = target.Get<CameraTarget>().priority;
            if (priority <= highest || IsDormant(target)) continue;
            highest = priority;
            chosen = target;
        }
        return chosen;
    }

    /// A hidden target, such as one that waits in its pool, counts only while something asks for it.
    static bool IsDormant(Entity target) {
        const auto& rank = target.Get<CameraTarget>();
        // Being asked for shows only as a priority that differs from the default. A hidden target
        // with a default of 0 counts when raised to 9999, but not when raised to 0.
        return rank.priority == rank.defaultPriority && !ObjectOf(target).IsActiveInHierarchy();
    }

    static void Follow(SceneObject& camera, Vec3 target, const CameraSettings& framing) {
        // Covers a share of the remaining gap each frame. An acceleration of 5 at 0.02 seconds a
        // frame gives 0.1, so a gap of 10 shrinks to 9, then to 8.1.
        camera.SetPosition(
            Lerp(camera.Position(), target + framing.offset, framing.acceleration * Time::SmoothDelta()));
    }

    // Any movement input switches the base view. A base of 80 with 6 from enemies and 5 from a
    // zone aims at 91.
    void Zoom(Entity camera, const CameraSettings& framing) const {
        const float base = SqrLength(_input->Input()) > 0 ? framing.activeFieldOfView : framing.inactiveFieldOfView;
        const float wanted =
            base + camera.Get<BattleCameraSettings>().CurrentExtraFOV + camera.Get<DynamicCameraSettings>().ExtraFOV;
        Camera& lens = *camera.Get<CameraRef>().instance;
        lens.SetFieldOfView(Lerp(lens.FieldOfView(), wanted, framing.accelerationFieldOfView * Time::SmoothDelta()));
    }

    void Turn(Entity camera, const CameraSettings& framing) const {
        auto& tilt = camera.Get<ExtraMovementRotation>();
        const Vec2 stick = _input->Direction();
        // Scales the tilt axis by axis. With angles of (2, 3, 1), a stick at (1, 0) wants (0, 3,
        // -1) and one at (0, 1) wants (-2, 0, 0). A released stick wants zero, so the tilt eases
        // back.
        const Vec3 wantedTilt = tilt.RotationEulerAngles * Vec3(-stick.y, stick.x, -stick.x);
        tilt.RotationVector = Lerp(tilt.RotationVector, wantedTilt, tilt.GlobalSpeed * Time::Delta());

        SceneObject& object = ObjectOf(camera);
        // The order matters: the tilt is applied within the framing's rotation, about the axes of
        // the already turned camera.
        const Quat wanted = FromEuler(framing.rotation) * FromEuler(tilt.RotationVector);
        object.SetRotation(Lerp(object.Rotation(), wanted, framing.accelerationOfRotate * Time::SmoothDelta()));
    }
};
KR_SYSTEM(CameraSystem);

// Starts the shakes of each request on the main camera. Settings on the entity that caused the
// request replace those in the request, and a request without such an entity starts nothing.
class CameraShakeSystem final : public GameSystem {
    Filter<With<CameraShakeRequest>> _requests{*this};
    Filter<With<CameraRef, MainCamera>> _cameras{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto cause = TargetOf<CameraShakeRequest>(request);
            if (!cause) continue;
            const auto* own = cause->TryGet<CameraShakeOnRequest>();
            const auto& shakes = own ? own->data : request.Get<CameraShakeRequest>().Data;
            for (Entity camera : _cameras) {
                for (const CameraShakeData& shake : shakes) StartShake(ObjectOf(camera), shake);
            }
        }
    }

    static void StartShake(SceneObject& camera, const CameraShakeData& data) {
        // A special power gives each axis its own strength; a plain Power of 0.5 becomes 0.5 on
        // all three.
        const Shake shake{.strength = data.IsSpecialPower ? data.SpecialPower : kOne * data.Power,
                          .duration = data.Duration,
                          .vibrations = data.Vibrato,
                          .randomness = data.Randomness};
        const auto start = data.Type == ShakeType::ShakeRotation ? Tween::ShakeRotation : Tween::ShakePosition;
        start(camera, shake).Ease(data.Ease).Unscaled(data.IgnoreTimeScale);
    }
};
KR_SYSTEM(CameraShakeSystem);

}  // namespace game
