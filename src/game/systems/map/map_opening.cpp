/*
 * Sets up the levels map when Game__EnableLevelsMap arrives and puts it away on
 * Game__HideLevelsMap. On opening, separate systems draw the way to the current level and request
 * the camera's jump, swap the enabled cameras, activate the points and move the fog; each checks
 * the event for itself and calls none of the others. The level service's IsLevelMapMoved decides
 * whether the last step of the way is animated. UnlockOnLevelSystem stands apart and works on
 * every tick.
 */
#include <optional>

#include "engine/animation/animator.h"
#include "engine/core/list.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/model/camera/camera.h"
#include "game/model/levels/level.h"
#include "game/services/level/rendering_service.h"
#include "game/systems/map/map_system.h"
#include "game/systems/map/map_systems.h"
#include "korvane/ecs/object_refs.h"

namespace game {

/// Shows what the player has come far enough to see.
class UnlockOnLevelSystem final : public GameSystem {
    Filter<With<UnlockOnLevel>> _unlockables{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        for (Entity unlockable : _unlockables) {
            const std::optional<int> from = FirstIndex(unlockable.Get<UnlockOnLevel>());
            ObjectOf(unlockable).SetActive(from && _levels->GetCurrentLevel() >= *from);
        }
    }

    // Empty means that AfterLevel is set but has a negative index, and Tick then hides the object.
    // An AfterLevel at index 4 gives 5, so the object shows from current level 5 on.
    std::optional<int> FirstIndex(const UnlockOnLevel& unlock) const {
        if (!unlock.AfterLevel.IsSet()) return unlock.LevelIndex;
        const int after = _levels->GetLevelIndex(unlock.AfterLevel);
        return after < 0 ? std::nullopt : std::optional(after + 1);
    }
};
KR_SYSTEM(UnlockOnLevelSystem);

/// Opens the map on the current level. The last step of the way there is played once.
class OpenedLevelsMapHandlerSystem final : public MapSystem {
    OutlinedPoints _points{*this};
    Filter<With<LevelsMapPath, AnimatorRef, ParticleSystemsRef>> _paths{*this};
    Filter<With<LevelsMapPathSegment, RendererRef>> _segments{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__EnableLevelsMap)) return;
        const int current = _levels->GetCurrentLevel();
        for (Entity camera : _mapCameras) {
            const std::optional<Entity> point = PointOf(_points, current);
            // Without a point for the level nothing changes, not even the outlines below.
            if (!point) return;
            ShowWayTo(current);
            SendCamera(camera, *point).IsInstantly = true;
        }
        for (Entity point : _points) {
            point.Get<LevelPointOutline>().OutlineObject->SetActive(point.Get<LevelPoint>().Level == current);
        }
    }

    void ShowWayTo(int level) {
        const bool isNew = !_levels->IsLevelMapMoved();
        float seconds = 0;
        // This comes before the segments because the length of the clip sets how long their fill
        // lasts. A normalized time of 1 puts the animation straight at its end.
        for (Entity path : _paths) seconds = PlayArrival(path, level, isNew ? 0 : 1);
        for (Entity entity : _segments) {
            const auto& segment = entity.Get<LevelsMapPathSegment>();
            Renderer& renderer = *At(entity.Get<RendererRef>().instances, 0);
            // A fill still running from an earlier opening would overwrite the amount set next.
            Tween::StopAll(renderer);
            // At level 3 the segments 0 to 2 are full and later ones empty; if the level is new,
            // segment 2 then fills again from nothing.
            renderer.SetFloat(Material::kFillAmount, segment.SegmentIndex < level ? 1 : 0);
            if (isNew && segment.SegmentIndex == level - 1) Fill(renderer, seconds * segment.FillSpeedCoefficient);
        }
        if (isNew) _levels->SetLevelsCameraMoved();
    }

    /// Returns the seconds that the whole of it takes.
    static float PlayArrival(Entity path, int level, float normalizedTime) {
        Animator& animator = *path.Get<AnimatorRef>().instance;
        const std::string state = fmt::format("segment{}", level);
        animator.Play(state, 0, normalizedTime);
        for (const Ref<ParticleSystem>& effect : path.Get<ParticleSystemsRef>().FXs) effect->Clear();
        // A clip of 3 seconds at a Speed of 1.5 takes 2 seconds. Speed must not be zero.
        return animator.ClipLength(state) / animator.GetFloat(AnimatorHashStrings::Speed);
    }

    static void Fill(Renderer& renderer, float seconds) {
        const auto setFill = [&renderer](float amount) { renderer.SetFloat(Material::kFillAmount, amount); };
        // ShowWayTo has just set 1, so the segment would look full until the tween's first step.
        setFill(0);
        // setFill holds a reference, so the renderer must outlive the tween. Tying the tween to
        // the renderer lets StopAll find it at the next opening.
        Tween::Float(renderer, 0, 1, seconds, setFill).Ease(Ease::Linear);
    }
};
KR_SYSTEM(OpenedLevelsMapHandlerSystem);

/// Switches between the lobby's camera and the map's, and runs the previews' cameras only while a screen shows them.
class ToggleCamerasSystem final : public MapSystem {
    Filter<With<MainCamera, CameraRef>> _mainCameras{*this};
    Filter<With<RenderCamera, CameraRef>> _renderCameras{*this};
    KRInject<RenderingService> _rendering{*this};

    void Setup() override {
        // The previews' cameras follow the rendering service's signal and not the map's events, so
        // Tick leaves them alone.
        _rendering->ChangeRenderingState.Subscribe(
            *this, [this] { Switch(_renderCameras, _rendering->IsRenderingEnabled()); });
    }

    void Tick() override {
        if (HasEventCallback(KREvents::Game__EnableLevelsMap)) ShowMap(true);
        // Checked last, so that hiding wins if both events come in one tick.
        if (HasEventCallback(KREvents::Game__HideLevelsMap)) ShowMap(false);
    }

    void ShowMap(bool isShown) {
        Switch(_mainCameras, !isShown);
        Switch(_mapCameras, isShown);
    }

    static void Switch(EntitySet cameras, bool isOn) {
        for (Entity camera : cameras) camera.Get<CameraRef>().instance->SetEnabled(isOn);
    }
};
KR_SYSTEM(ToggleCamerasSystem);

/// Keeps the points, and so their buttons, out of the way while the map is closed.
class ToggleLevelsMapSystem final : public GameSystem {
    Filter<With<LevelPoint>> _points{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__EnableLevelsMap)) ShowPoints(true);
        if (HasEventCallback(KREvents::Game__HideLevelsMap) || HasEventCallback(KREvents::Game__SpawnPlayer)) {
            ShowPoints(false);
        }
    }

    void ShowPoints(bool areShown) {
        for (Entity point : _points) ObjectOf(point).SetActive(areShown);
    }
};
KR_SYSTEM(ToggleLevelsMapSystem);

/// Covers the map beyond the next boss.
class MoveFogOfWarSystem final : public MapSystem {
    Filter<With<LevelPoint>> _points{*this};
    Filter<With<FogOfWar>> _fogs{*this};

    void Tick() override {
        // The fog is placed only when the map opens; a change of level after that shows at the
        // next opening.
        if (!HasEventCallback(KREvents::Game__EnableLevelsMap) || !TrySingle(_mapCameras)) return;
        const std::optional<Entity> fog = TrySingle(_fogs);
        const std::optional<Entity> point = LastOpenPoint(_points);
        if (fog && point) ObjectOf(*fog).SetPosition(PositionOf(*point));
    }
};
KR_SYSTEM(MoveFogOfWarSystem);

}  // namespace game
