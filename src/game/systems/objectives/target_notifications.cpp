/*
 * Gives targets a marker when they are seen or when a set time has passed, and removes it on
 * request. The first system may start a countdown and tags the target to show that it has one. The
 * second spawns the marker and keeps its packed entity in TargetNotificationActivated, from which
 * the third finds it again. The Activated flag in TargetNotification outlives that component, so a
 * marker that was taken away does not come back.
 */
#include "game/model/battle/death.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/breaching.h"
#include "game/model/objects/visibility.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/closed_areas.h"
#include "game/systems/objectives/notification_systems.h"

namespace game {

/// Starts a new target's forced activation, and puts the target into its closed area.
class InitTargetNotificatorSystem final : public GameSystem {
    Filter<With<TargetNotification>, Without<korvane::Init>> _newTargets{*this};

    void Tick() override {
        for (Entity target : _newTargets) {
            const auto& notification = target.Get<TargetNotification>();
            if (notification.HasForceActivateTimer) {
                StartTimer<TargetNotificatorActivationTimer>(target,
                                                             static_cast<float>(notification.ForceActivateTimer));
                // Tells a countdown that has run out from one that was never started: the overdue
                // filter below asks for this tag without the timer. The timer is started first, so
                // that the tag does not stand alone and make the target overdue at once.
                target.GetOrAdd<TargetNotificatorTimerActivated>();
            }
            if (const auto* home = target.TryGet<AttachToArea>()) {
                Raise<AttachToAreaRequest>(target.Pack()).areaTag = home->areaTag;
            }
        }
    }
};
KR_SYSTEM(InitTargetNotificatorSystem);

/// Marks a target once it has been seen, or once its time is up, even in a closed area.
class ActivateTargetNotificationSystem final : public GameSystem {
    // A locked target is not marked by being seen. The overdue filter does not ask about Lock,
    // visibility or Spawned.
    Filter<With<TargetNotification, IsVisible, Spawned>, Without<Die, Lock, TargetNotificationActivated>> _seen{*this};
    Filter<With<TargetNotification, TargetNotificatorTimerActivated>,
           Without<Die, TargetNotificationActivated, TargetNotificatorActivationTimer>>
        _overdue{*this};

    void Tick() override {
        for (Entity target : _seen) ActivateNotificator(target);
        for (Entity target : _overdue) ActivateNotificator(target);
    }

    void ActivateNotificator(Entity target) const {
        auto& notification = target.Get<TargetNotification>();
        // Stops a target that is both seen and overdue from getting two markers in one tick, and
        // one whose marker was removed from getting another.
        if (notification.Activated) return;

        const Entity marker =
            SpawnEntity(notification.NotificationPrefab, {.Position = PositionOf(target), .Rotation = kIdentity});
        notification.Activated = true;
        target.Add<TargetNotificationActivated>().NotificatorPackedEntity = marker.Pack();
        RemoveAttentionSign(target);
    }
};
KR_SYSTEM(ActivateTargetNotificationSystem);

/// Takes a target's marker away for good.
class DeactivateTargetNotificationSystem final : public GameSystem {
    Filter<With<DeactivateTargetNotificationRequest>> _requests{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto target = TargetOf<DeactivateTargetNotificationRequest>(request);
            // A repeated request finds the component gone and does nothing.
            if (!target || !target->Has<TargetNotificationActivated>()) continue;

            const auto marker = Unpack(target->Get<TargetNotificationActivated>().NotificatorPackedEntity);
            // Sets the delay to zero even if a removal with a longer one is already pending. The
            // marker may be gone by itself, and the target's component is deleted either way.
            if (marker) marker->GetOrAdd<DestroySelfRequest>().Delay = 0;
            target->Delete<TargetNotificationActivated>();
        }
    }
};
KR_SYSTEM(DeactivateTargetNotificationSystem);

}  // namespace game
