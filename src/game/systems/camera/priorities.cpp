/*
 * Decides which target the camera should prefer, by writing the priority in each CameraTarget.
 * Tutorial events become focus entities, and focuses, occupied zones and open screens then write
 * their priorities onto the targets they name. The reset puts the defaults back, so a source has
 * to write again in every frame in which it wants the camera. The reset must not run between those
 * writes and the camera's choice, or they would be lost.
 */
#include "game/ids/events.h"
#include "game/model/camera/camera.h"
#include "game/model/camera/focus.h"
#include "game/model/movement/movement.h"
#include "game/model/objectives/zones.h"
#include "game/services/core/entity_search.h"
#include "game/systems/camera/camera_systems.h"
#include "game/systems/camera/focus_by_tag.h"
#include "game/systems/game_system.h"
#include "korvane/tags/tag.h"
#include "korvane/ui/ui_service.h"

namespace game {

// A raised priority lasts for one frame, and of two systems that raise the same target the later one wins.

/// Turns the camera events into focuses. A delay is taken out of the focus's own time.
class CameraFocusTargetEventSystem final : public GameSystem {
    void Tick() override {
        for (const auto& event : EventCallbacks<KRTag, float>(KREvents::Cameras__TutorialCameraFocusWithoutDelay)) {
            StartFocus(GetWorld(), event.Arg1, event.Arg2);
        }
        for (const auto& event : EventCallbacks<KRTag, float, float>(KREvents::Cameras__TutorialCameraFocusWithDelay)) {
            // The focus's time runs during the delay as well: a focus of 5 with a delay of 2 shows
            // its target for 3.
            StartTimer<FocusDelayTimer>(StartFocus(GetWorld(), event.Arg1, event.Arg2), event.Arg3);
        }
    }
};
KR_SYSTEM(CameraFocusTargetEventSystem);

// Raises the tagged target in each frame in which a focus exists without a delay. Focuses on
// different targets give them equal priority, and CameraSystem then takes the first. A tag that
// finds no target is passed over.
class CameraTargetFocusOnSystem final : public GameSystem {
    static constexpr int kFocusPriority = 9999;

    Filter<With<FocusOnCameraTargetTag>, Without<FocusDelayTimer>> _focuses{*this};
    Filter<With<CameraTarget, TagRef>> _targets{*this};

    void Tick() override {
        for (Entity focus : _focuses) {
            const KRTag& tag = focus.Get<FocusOnCameraTargetTag>().focusTag;
            const auto target = GetSingleEntityWithCondition<TagRef>(
                _targets, [&](const TagRef& own) { return HasTag(own.tags, tag); });
            if (target) target->Get<CameraTarget>().priority = kFocusPriority;
        }
    }
};
KR_SYSTEM(CameraTargetFocusOnSystem);

/// Shows a zone's own view to whoever stops in it.
class InteractionZoneCameraTargetSystem final : public GameSystem {
    Filter<With<InteractionZoneCameraTarget, CanInteract>, Without<IsStay>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            const auto& view = zone.Get<InteractionZoneCameraTarget>();
            // Visitors who are only passing through do not count; one with IsStay is enough.
            if (!view.cameraTargetObject || !SomeoneStandsIn(zone)) continue;
            if (const auto target = EntityOf(*view.cameraTargetObject)) {
                target->Get<CameraTarget>().priority = view.targetPriority;
            }
        }
    }

    bool SomeoneStandsIn(Entity zone) const {
        for (const PackedEntity packed : zone.Get<CanInteract>().InteractingPackedEntities) {
            const auto visitor = Unpack(packed);
            if (visitor && visitor->Has<IsStay>()) return true;
        }
        return false;
    }
};
KR_SYSTEM(InteractionZoneCameraTargetSystem);

/// Has the last word on a target that belongs to a screen, whether or not the screen shows.
class ScreenCameraTargetSystem final : public GameSystem {
    Filter<With<CameraTarget, ScreenCameraTarget>> _targets{*this};
    KRInject<IKRUIService> _ui{*this};

    // The flag is kept on the target between events, since Tick needs it every frame. An event
    // reaches only the targets that exist when it comes.
    void Setup() override {
        _ui->OnShowScreen.Subscribe(*this, [this](KRScreen screen) { SetActive(screen, true); });
        _ui->OnCloseScreen.Subscribe(*this, [this](KRScreen screen) { SetActive(screen, false); });
    }

    void Tick() override {
        for (Entity entity : _targets) {
            const auto& view = entity.Get<ScreenCameraTarget>();
            auto& target = entity.Get<CameraTarget>();
            target.priority = view.active ? view.targetPriority : target.defaultPriority;
        }
    }

    void SetActive(const KRScreen& screen, bool active) {
        for (Entity entity : _targets) {
            auto& view = entity.Get<ScreenCameraTarget>();
            if (view.targetScreen == screen) view.active = active;
        }
    }
};
KR_SYSTEM(ScreenCameraTargetSystem);

// Besides ending the raises, this lets CameraSystem recognise a hidden target that nothing asks
// for, as its priority equals its default again.
class CameraTargetPriorityResetSystem final : public GameSystem {
    Filter<With<CameraTarget>> _targets{*this};

    void Tick() override {
        for (Entity entity : _targets) {
            auto& target = entity.Get<CameraTarget>();
            target.priority = target.defaultPriority;
        }
    }
};
KR_SYSTEM(CameraTargetPriorityResetSystem);

}  // namespace game
