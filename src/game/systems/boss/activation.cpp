/*
 * Takes a boss from hidden to fighting through components, events and delayed requests. A new boss
 * is locked and hidden; a zone announces it, and the end of the preview raises one request to
 * emerge and another to activate, each on an entity with its own timer. Activation removes the
 * lock, turns input on and broadcasts the event that a phase condition can wait for. Apart from
 * this chain, the boss mode event creates the fight's progression entity, and hits on the boss are
 * reported with its share of health.
 */
#include "engine/animation/animator.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/boss/boss.h"
#include "game/model/effects/sounds.h"
#include "game/model/guidance/notifications.h"
#include "game/model/levels/level.h"
#include "game/model/objectives/zones.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/spawning/spawn_points.h"
#include "game/services/core/input_service.h"
#include "game/services/level/boss_service.h"
#include "game/services/level/vfx_service.h"
#include "game/systems/boss/boss_presence.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/game_system.h"
#include "korvane/physics/trigger_casts.h"

// From the boss's spawn to the start of its fight: hidden and locked, shown to the player, emerging, let loose.

namespace game {
namespace {

using NewBosses = Filter<With<Boss, Spawned>, Without<korvane::Init, Lock>>;
using WaitingBosses = Filter<With<Boss, Spawned, korvane::Init, Lock, AnimatorRef>>;
using ReportedBosses = Filter<With<Boss, Health, korvane::Init, Spawned>>;

constexpr float kEmergenceDelay = 0.6f;      // seconds from the end of the preview
constexpr float kEmergenceVfxHeight = 2.0f;  // metres above the animator

// The request travels on its own entity beside an InitDelayTimer. Its handler filters that timer
// out, so it sees the request only once the timer component is gone. The boss is kept packed
// because it may no longer exist by then, and the handler has to look it up again.
template <class Request>
void RaiseDelayed(World& world, Entity boss, float seconds) {
    const Entity carrier = world.NewEntity();
    carrier.Add<Request>().TargetPackedEntity = boss.Pack();
    carrier.Add<InitDelayTimer>().Timer = seconds;
}

}  // namespace

/// Runs before the framework gives Init, so the boss is never seen or hurt before it emerges.
class InitBossSystem final : public GameSystem {
    NewBosses _bosses{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            // The lock also takes the boss out of NewBosses, so this set-up happens once, and it
            // is what WaitingBosses looks for later.
            boss.Add<Lock>();
            boss.GetOrAdd<Idle>();
            ObjectOf(boss).SetActive(false);
        }
    }
};
KR_SYSTEM(InitBossSystem);

// Creates the progression entity that the phase code works on. While one exists, a further start
// event is ignored, so a running fight is not set back to its first phase.
class InitBossModeSystem final : public GameSystem {
    Filter<With<BossFightProgression>> _fights{*this};
    Filter<With<SpawnPointOneTime, Boss, TagRef>> _spawnPoints{*this};
    KRInject<BossService> _bosses{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::MissionModes__BossModeStarted) || !_fights.IsEmpty()) return;
        const auto point = _spawnPoints.First();
        // The boss's tag is read from its spawn point, so the fight can be set up before the boss
        // itself has spawned.
        if (!point) return;
        const KRTag tag = BossTagOf(*point);
        // Indexes count from zero: a boss with three phases gets a MaxPhaseIndex of 2.
        GetWorld().Create(BossFightProgression{
            .BossTag = tag, .CurrentPhaseIndex = 0, .MaxPhaseIndex = _bosses->GetBossPhasesCount(tag) - 1});
        // A step of 0 makes the phase handler attach phase 0 without moving past it; a step of 1
        // would skip the first phase.
        Raise<ChangeBossPhaseRequest>().increaseIndexCount = 0;
    }
};
KR_SYSTEM(InitBossModeSystem);

/// The zone fires once, whether or not a boss waits; then its marker, which showed the way there, goes.
class StartActivateBossZoneSystem final : public GameSystem {
    Filter<With<ActivateBossZone, CanInteract, KRTrigger3D_Active>> _zones{*this};
    WaitingBosses _waiting{*this};
    KRInject<BossService> _bosses{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            for (Entity boss : _waiting) _bosses->SetCurrentBossTag(BossTagOf(boss));
            Broadcast(KREvents::Boss__BossStartActivate);
            // This takes the zone out of _zones, so the next tick does not announce the boss
            // again.
            zone.Delete<KRTrigger3D_Active>();
            if (zone.Has<TargetNotification>()) Raise<DeactivateTargetNotificationRequest>(zone.Pack());
        }
    }
};
KR_SYSTEM(StartActivateBossZoneSystem);

/// Once the preview has closed: the camera on the boss and the player's input off while it emerges.
class StartActivateBossSystem final : public GameSystem {
    WaitingBosses _waiting{*this};
    KRInject<BossService> _bosses{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Boss__BossPreviewEnded)) return;
        for (Entity boss : _waiting) Start(boss);
    }

    void Start(Entity boss) const {
        const KRTag tag = BossTagOf(boss);
        // One duration serves the activation request, the camera focus and the input lock, so that
        // all three run out together.
        const float activationTime = _bosses->GetBossActivationTime(tag);
        RaiseDelayed<ActivateBossRequest>(GetWorld(), boss, activationTime);
        _bosses->SetCurrentBossTag(tag);
        Broadcast(KREvents::Boss__BossStartActivate);
        FocusCameraOnBoss(GetWorld(), boss, activationTime);
        GetWorld().NewEntity().Add<LockInputTimer>().Timer = activationTime;
        _input->SetActive(false);
        // With an activation time of 3 s the boss emerges at 0.6 s and fights from 3 s. The boss's
        // data must keep that time above kEmergenceDelay, or the lock would go while the boss is
        // still hidden.
        RaiseDelayed<EmergenceBossRequest>(GetWorld(), boss, kEmergenceDelay);
    }
};
KR_SYSTEM(StartActivateBossSystem);

/// A request whose boss is gone, or has no animator, waits on.
class EmergenceBossSystem final : public GameSystem {
    Filter<With<EmergenceBossRequest>, Without<InitDelayTimer>> _requests{*this};
    KRInject<VFXService> _vfx{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto boss = TargetOf<EmergenceBossRequest>(request);
            if (!boss || !boss->Has<AnimatorRef>()) continue;
            Emerge(*boss, request);
            request.Delete<EmergenceBossRequest>();
        }
    }

    void Emerge(Entity boss, Entity request) const {
        // InitBossSystem left the object inactive, so it is shown before its animator is
        // triggered.
        ObjectOf(boss).SetActive(true);
        Animator& animator = *boss.Get<AnimatorRef>().instance;
        animator.SetTrigger(AnimatorHashStrings::Emergence);
        if (const auto* vfx = boss.TryGet<EmergenceVFX>()) {
            _vfx->PlayVFX(vfx->VFXTag, animator.GetObject().Position() + kUp * kEmergenceVfxHeight);
        }
        if (const auto* sfx = boss.TryGet<EmergenceSFX>()) {
            const Entity sound = GetWorld().NewEntity();
            sound.Add<PlaySoundRequest>() = PlaySoundRequest(sfx->SFXTag, request.Pack());
            // The sound has its own entity and waits out its own delay, independent of the effect,
            // which plays at once.
            sound.Add<ActionDelayTimer>().Timer = sfx->PlayDelay;
        }
    }
};
KR_SYSTEM(EmergenceBossSystem);

// Undoes the Lock and Idle that InitBossSystem put on. The request is deleted only after a boss
// was found, so it acts once.
class ActivateBossSystem final : public GameSystem {
    Filter<With<ActivateBossRequest>, Without<InitDelayTimer>> _requests{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto boss = TargetOf<ActivateBossRequest>(request);
            if (!boss) continue;
            // Without the lock the boss no longer matches WaitingBosses, so a later zone or
            // preview event cannot start its emergence again.
            boss->Delete<Lock>();
            boss->Delete<Idle>();
            request.Delete<ActivateBossRequest>();
            // BossActivateConditionHandlerSystem looks for this event, so a phase may end on it.
            Broadcast(KREvents::Boss__BossActivated);
            _input->SetActive(true);
        }
    }
};
KR_SYSTEM(ActivateBossSystem);

/// Once for every hit of this frame, refused or not; the share of health is not clamped.
class BossHealthBarSystem final : public GameSystem {
    ReportedBosses _bosses{*this};
    Filter<With<DamageRequest>> _hits{*this};

    void Tick() override {
        for (Entity boss : _bosses) {
            for (Entity hit : _hits) {
                // A hit whose target is gone yields an empty result, which equals no boss and is
                // skipped.
                if (TargetOf<DamageRequest>(hit) != boss) continue;
                const Health& health = boss.Get<Health>();
                // The listener gets a fraction, not points: 150 of 600 health is sent as 0.25. The
                // maximum must not be zero.
                Broadcast(KREvents::Boss__BossGotDamage, health.value / health.maxValue);
                // Death follows the health share, so a listener has the last value first. Two hits
                // on a dead boss in one frame tell of it twice.
                if (boss.Has<Die>()) Broadcast(KREvents::Boss__BossDied);
            }
        }
    }
};
KR_SYSTEM(BossHealthBarSystem);

}  // namespace game
