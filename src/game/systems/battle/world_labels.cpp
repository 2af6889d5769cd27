/*
 * Runs three independent kinds of world-space display each tick: floating numbers for damage and
 * healing, countdowns read from the time service, and labels or bars turned to the camera. The
 * health numbers begin with request components found in that tick; each spawned label is then left
 * to its tweens and a delayed destroy request. The systems share no state and hold no progress of
 * their own, so what they do follows from the components present when they tick.
 */
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "game/ids/prefabs.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/healing.h"
#include "game/model/effects/labels.h"
#include "game/model/levels/level.h"
#include "game/model/objects/engine_refs.h"
#include "game/services/core/random_service.h"
#include "game/services/core/time_service.h"
#include "game/systems/battle/feedback_systems.h"
#include "game/systems/game_system.h"

namespace game {

/// Floats a number over whoever is hurt or healed. A heal shows what it gave back: one offered to a member at full
/// health shows nothing, and one that fills the rest of the bar shows the rest.
class HealthChangeLabelSystem final : public GameSystem {
    // Over the character's own height (`posY`), which content sets above the health caption.
    static constexpr float kLift = 4;                       // metres
    static constexpr int kStrayUp = 2, kStraySideways = 4;  // metres, each way
    static constexpr int kMostTilt = 20;                    // degrees
    // The number shrinks as it settles: from 2 down to a random size between 1 and 1.45.
    static constexpr float kStartScale = 2, kLargestEndScale = 1.45f;
    // Seconds.
    static constexpr float kLeastShownHeal = 0.5f;  // health; less would read "+0"
    // The times interlock: settling ends at 0.2 + 0.7 = 0.9 s, fading runs from 0.8 s to 1.0 s,
    // and the label is destroyed at 1 s. A shorter kLifetime would cut the fade off.
    static constexpr float kSettleDelay = 0.2f, kSettleTime = 0.7f, kFadeDelay = 0.8f, kFadeTime = 0.2f, kLifetime = 1;

    Filter<With<DamageRequest>> _hits{*this};
    // A heal request sits on the patient itself, while a damage request points at its victim, so
    // here the filter can rule out the dead.
    Filter<With<HealthChangeLabel, HealSelfRequest>, Without<Die>> _healed{*this};

    void Tick() override {
        for (Entity request : _hits) {
            const auto victim = TargetOf<DamageRequest>(request);
            if (!victim || !ShowsDamage(*victim)) continue;
            const auto& hit = request.Get<DamageRequest>();
            Show(*victim,
                 hit.IsCritical ? KRPrefabs::Other__CriticalDamageLabelUI : KRPrefabs::Other__UsualDamageLabelUI,
                 -hit.Value);
        }
        for (Entity patient : _healed) {
            const float restored = patient.Get<HealSelfRequest>().Restored;
            if (restored >= kLeastShownHeal) Show(patient, KRPrefabs::Other__HealLabelUI, restored);
        }
    }

    // Show reads the label component without testing for it, so a victim must pass this first; the
    // filter of _healed gives the same guarantee for heals.
    static bool ShowsDamage(Entity victim) {
        return victim.Has<HealthChangeLabel>() && !victim.Has<Invulnerability>() && !victim.Has<Die>() &&
               !victim.Has<Lock>();
    }

    void Show(Entity character, const KRPrefab& prefab, float value) const {
        // Only a hit can be zero here, as heals have already passed kLeastShownHeal.
        if (value == 0) return;
        Vec3 position = PositionOf(character) + kUp * (character.Get<HealthChangeLabel>().posY + kLift);
        position.y += static_cast<float>(RandomService::Range(-kStrayUp, kStrayUp));
        position.x += static_cast<float>(RandomService::Range(-kStraySideways, kStraySideways));

        const Entity label = SpawnEntity(prefab, {position});
        Text& text = *label.Get<LabelUI>().text;
        // The sign comes from the test and the digits from the absolute value, so a hit of 12,
        // passed in as -12, reads "-12" and a heal of 12 reads "+12".
        text.SetText(Format("{0}{1:0}", value < 0 ? "-" : "+", std::abs(value)));
        Animate(text, ObjectOf(label));
        label.Add<DestroySelfRequest>().Delay = kLifetime;
    }

    static void Animate(Text& text, const SceneObject& label) {
        const float endScale = RandomService::Range(1.0f, kLargestEndScale);
        const Quat tilt = AngleAxis(static_cast<float>(RandomService::Range(-kMostTilt, kMostTilt)), kForward);
        // Scale and tilt share delay, easing and duration, so the number shrinks and swings
        // upright as one movement. StopOnRelease ties the tweens to the label, which goes away on
        // its own timer.
        const auto settle = [&](Tween tween) { tween.Ease(Ease::OutBounce).Delay(kSettleDelay).StopOnRelease(label); };
        Tween::Alpha(text, 0, kFadeTime).From(1).Ease(Ease::Linear).Delay(kFadeDelay).StopOnRelease(label);
        settle(Tween::Scale(text.GetObject(), endScale, kSettleTime).FromAfterDelay(Vec3(kStartScale)));
        settle(Tween::LocalRotate(text.GetObject(), kIdentity, kSettleTime).FromAfterDelay(tilt));
    }
};
KR_SYSTEM(HealthChangeLabelSystem);

/// Shows a countdown of the time service on an object in the world.
class TimerViewSystem final : public GameSystem {
    Filter<With<TimerView>> _views{*this};
    KRInject<TimeService> _time{*this};

    void Tick() override {
        for (Entity entity : _views) {
            const auto& view = entity.Get<TimerView>();
            const float secondsLeft = _time->GetTimer(view.tag);
            // At exactly zero the timer counts as stopped: the text and the first list are hidden,
            // and the second list is shown.
            const bool running = secondsLeft > 0;
            view.text->GetObject().SetActive(running);
            for (const Ref<SceneObject>& object : view.enableObjectsDuringTimer) object->SetActive(running);
            for (const Ref<SceneObject>& object : view.disableObjectsDuringTimer) object->SetActive(!running);
            if (running) view.text->SetText(_time->GetTimeFormat(secondsLeft, true));
        }
    }
};
KR_SYSTEM(TimerViewSystem);

/// Turns labels and bars to face the camera.
class WorldCanvasRotateSystem final : public GameSystem {
    Filter<With<LookView, Spawned>> _canvases{*this};
    Filter<With<CameraRef, TransformRef>> _cameras{*this};

    void Tick() override {
        for (Entity camera : _cameras) {
            // The first enabled camera decides and ends the loop. With none enabled nothing is
            // turned, and one-time canvases keep their LookView for a later tick.
            if (camera.Get<CameraRef>().instance->IsEnabled()) return FaceAll(ObjectOf(camera).Rotation());
        }
    }

    void FaceAll(Quat view) const {
        for (Entity canvas : _canvases) {
            const auto& look = canvas.Get<LookView>();
            if (look.IsChildTransform) {
                look.target->SetRotation(view);
            } else {
                // The roll is dropped and the canvas's own local angles are taken off axis by
                // axis: a view yaw of 90 with a canvas yaw of 30 gives the target a local yaw of
                // 60.
                look.target->SetLocalRotation(
                    FromEuler(WithZ(ToEuler(view), 0) - ToEuler(ObjectOf(canvas).LocalRotation())));
            }
            // Without the component the canvas leaves _canvases, so it is faced once and then
            // keeps that rotation.
            if (!look.AlwaysUpdate) canvas.Delete<LookView>();
        }
    }
};
KR_SYSTEM(WorldCanvasRotateSystem);

}  // namespace game
