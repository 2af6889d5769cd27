/*
 * Shows the state of zones through tweens. The progress ring follows the enter and exit contacts
 * of single characters, while the bounce and the door compare the zone's state with a stored flag
 * and act only when the two differ. Each stops the tweens on its target before it starts new ones,
 * so that a quick reversal does not leave two of them pulling at the same object.
 */
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/model/objectives/zones.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/zone_systems.h"
#include "game/systems/objectives/zone_users.h"

namespace game {

/// Fills a ring over a character while it waits in a zone.
class InteractingProgressBarSystem final : public GameSystem {
    static constexpr float kSmallScale = 0.15f;
    static constexpr float kPopTime = 0.2f;  // seconds

    Filter<With<WithInteractingProgressBar, InteractionZone>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            ProcessEnter(zone);
            ProcessExit(zone);
        }
    }

    void ProcessEnter(Entity zone) const {
        for (Entity entrant : Contacts<KRTrigger3D_Enter>(zone)) {
            const auto* bar = entrant.TryGet<CircleFillProgressBar>();
            if (!bar) continue;
            SceneObject& back = bar->back->GetObject();
            // The ring pops from 0.15 to full size in 0.2 seconds, while the fill takes the zone's
            // whole delay. With a delay of 2, it has its full size after a tenth of the wait.
            back.SetLocalScale(kOne * kSmallScale);
            back.SetActive(true);
            bar->fillImage->SetFillAmount(0);
            Animate(*bar, 1, 1, zone.Get<InteractionZone>().delayToCanInteract).OnUpdate(*this, [entrant] {
                // The tween outlives this tick, so the character may have ended by the time the
                // callback runs. IsAlive must be asked before any component.
                if (entrant.IsAlive() && entrant.Has<IgnoreInteractTimer>()) Dismiss(entrant);
            });
        }
    }

    static void ProcessExit(Entity zone) {
        for (Entity leaver : Contacts<KRTrigger3D_Exit>(zone)) {
            const auto* bar = leaver.TryGet<CircleFillProgressBar>();
            // A ring that has filled up or was dismissed is already inactive and needs no closing
            // animation.
            if (bar && bar->back->GetObject().IsActive()) Animate(*bar, kSmallScale, 0, kPopTime);
        }
    }

    /// Returns the tween of the fill, at whose end the bar hides.
    static Tween Animate(const CircleFillProgressBar& bar, float scale, float fill, float fillTime) {
        SceneObject& back = bar.back->GetObject();
        Tween::StopAll(back);
        Tween::Scale(back, scale, kPopTime).Ease(Ease::OutCubic);
        // An earlier fill left running would reach its OnComplete and hide a ring that has since
        // been shown again.
        Tween::StopAll(bar.fillImage);
        return Tween::Fill(bar.fillImage, fill, fillTime).Ease(Ease::Linear).OnComplete(back, [&back] {
            back.SetActive(false);
        });
    }

    static void Dismiss(Entity character) {
        const auto& bar = character.Get<CircleFillProgressBar>();
        Tween::StopAll(bar.fillImage);
        bar.back->GetObject().SetActive(false);
    }
};
KR_SYSTEM(InteractingProgressBarSystem);

/// Swells a zone's view while it is in use.
class TriggerZoneBounceEffectSystem final : public GameSystem {
    Filter<With<InteractionZone, ZoneBounceScale>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            auto& bounce = zone.Get<ZoneBounceScale>();
            // A trackable zone counts as in use from the start of its countdown, through
            // IsStartInteracted. The other systems' plain zones count from the first admission,
            // through CanInteract.
            const bool isInUse = zone.Get<InteractionZone>().IsStartInteracted || zone.Has<CanInteract>();
            if (isInUse == bounce.IsBounced) continue;

            bounce.IsBounced = isInUse;
            Tween::StopAll(bounce.ViewHolder);
            Tween::Scale(bounce.ViewHolder, isInUse ? bounce.TargetScaleValue : kOne, bounce.BounceSpeed)
                .Ease(isInUse ? Ease::OutCubic : Ease::InCubic);
        }
    }
};
KR_SYSTEM(TriggerZoneBounceEffectSystem);

/// Holds a sliding door open while somebody is admitted to its zone.
class SlidingDoorsAnimationSystem final : public GameSystem {
    Filter<With<SlidingDoor>> _doors{*this};

    void Tick() override {
        for (Entity zone : _doors) {
            auto& door = zone.Get<SlidingDoor>();
            if (zone.Has<CanInteract>() == door.IsOpened) continue;

            // The flag and the zone's state differ here, so flipping it brings them into line, and
            // later ticks leave the slide alone until the state changes again.
            door.IsOpened = !door.IsOpened;
            const Vec3 goal = (door.IsOpened ? door.DoorOpenPoint : door.DoorClosePoint)->Position();
            Tween::StopAll(door.DoorTransform);
            Tween::Move(door.DoorTransform, goal, door.AnimationTime).Ease(Ease::InSine);
        }
    }
};
KR_SYSTEM(SlidingDoorsAnimationSystem);

}  // namespace game
