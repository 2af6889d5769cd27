#include <array>
#include "engine/animation/animator.h"

#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/events.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"
#include "game/model/camera/shake.h"
#include "game/model/effects/sounds.h"
#include "game/model/levels/level.h"
#include "game/model/movement/patrol.h"
#include "game/model/objectives/breaching.h"
#include "game/services/level/vfx_service.h"
#include "game/systems/boss/boss_presence.h"
#include "game/systems/boss/boss_systems.h"
#include "game/systems/game_system.h"

// Between phases the boss leaves the arena and comes back: by a jump to its safe zone and back, or by vanishing
// and showing again.

namespace game {
namespace {

constexpr float kFocusTime = 2.5f;         // seconds
constexpr float kJumpTakeOff = 0.9f;       // seconds from the phase change to the move
constexpr float kJumpTime = 1.0f;          // seconds in the air
constexpr float kJumpApexHeight = 28.0f;   // metres above the middle of the jump
constexpr float kJumpInvulnerability = 5;  // seconds from the take-off
constexpr float kVisibilityVfxHeight = 3;  // metres above the boss

using JumpingBosses = Filter<With<Boss, Spawned, AnimatorRef>, Without<Die>>;
using ReturningBosses = Filter<With<Boss, NavMeshAgentRef, Spawned, AnimatorRef>, Without<Die>>;
using PhaseChanges = Filter<With<ChangeBossPhaseRequest>>;

/// It stops fighting and moving, and takes no damage.
void TakeOutOfFight(Entity boss) {
    boss.Delete<AttackTarget>();
    boss.Delete<ChasePlayer>();
    boss.GetOrAdd<Lock>();
    SetAgentEnabled(boss, false);
}

void RaiseShakes(World& world, const std::vector<CameraShakeData>& shakes, PackedEntity source) {
    CameraShakeRequest request;
    request.Data = shakes;
    request.TargetPackedEntity = source;
    world.Create(request);
}

}  // namespace

/// The base of the two jumps: the move is a tween, and its landing finds again what still lives.
class BossJumpSystem : public GameSystem {
protected:
    PhaseChanges _changes{*this};

    /// Moves the boss through the points after the take-off, and calls back with the landing.
    void Jump(Entity boss, std::span<const Vec3> path, Quat rotation, std::function<void()> landed) const {
        boss.Get<AnimatorRef>().instance->SetTrigger(AnimatorHashStrings::Jump);
        SceneObject& object = ObjectOf(boss);
        Tween::Path(object, path, kJumpTime).Delay(kJumpTakeOff).StopOnRelease(object).OnComplete(*this, landed);
        Tween::Rotate(object, rotation, kJumpTime).Delay(kJumpTakeOff).StopOnRelease(object);
    }
};

/// The landing breaks the zone's cover open.
class JumpToSaveZoneHandlerSystem final : public BossJumpSystem {
    Filter<With<JumpToSafeZoneBossActionComponent>> _actions{*this};
    Filter<With<BossSaveZone>> _zones{*this};
    JumpingBosses _bosses{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            const auto action = _actions.First();
            if (!action) continue;
            for (Entity zone : _zones) {
                if (const auto boss = _bosses.First()) Start(*boss, zone, *action);
            }
        }
    }

    void Start(Entity boss, Entity zone, Entity action) const {
        const auto& jump = action.Get<JumpToSafeZoneBossActionComponent>();
        FocusCameraOnBoss(GetWorld(), boss, kFocusTime);
        TakeOutOfFight(boss);
        auto& invulnerability = boss.GetOrAdd<InvulnerabilityRequest>();
        invulnerability.Duration = kJumpInvulnerability;
        invulnerability.EnableInvulnerabilityEffect = false;
        const Vec3 from = PositionOf(boss);
        const Vec3 to = PositionOf(zone);
        const std::array path{from + (to - from) * 0.5f + kUp * kJumpApexHeight, to};
        Jump(boss, path, ObjectOf(zone).Rotation(),
             [this, zone = zone.Pack(), shakes = jump.ShakesData, source = action.Pack()] {
                 Land(zone, shakes, source);
             });
        PlaySound(jump.JumpSoundTag);
        Broadcast(KREvents::Boss__BossHidden);
    }

    void Land(PackedEntity zonePacked, const std::vector<CameraShakeData>& shakes, PackedEntity source) const {
        const auto zone = Unpack(zonePacked);
        const auto* graphic = zone ? zone->TryGet<DestructibleGraphic>() : nullptr;
        const auto* sounds = zone ? zone->TryGet<AudioOnDamage>() : nullptr;
        if (graphic && sounds) {
            graphic->wholeGraphic->SetActive(false);
            graphic->destroyedContent->SetActive(true);
            PlayAll(sounds->audioTags);
        }
        RaiseShakes(GetWorld(), shakes, source);
    }
};
KR_SYSTEM(JumpToSaveZoneHandlerSystem);

/// The boss is let loose when it lands; it finds its targets again by itself.
class JumpFromSaveZoneHandlerSystem final : public BossJumpSystem {
    Filter<With<JumpFromSafeZoneBossActionComponent>> _actions{*this};
    Filter<With<BossReturnZone>> _zones{*this};
    ReturningBosses _bosses{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            const auto action = _actions.First();
            if (!action) continue;
            for (Entity zone : _zones) {
                if (const auto boss = _bosses.First()) Start(*boss, zone, *action);
            }
        }
    }

    void Start(Entity boss, Entity zone, Entity action) const {
        const auto& jump = action.Get<JumpFromSafeZoneBossActionComponent>();
        FocusCameraOnBoss(GetWorld(), boss, kFocusTime);
        const std::array path{PositionOf(zone)};
        Jump(boss, path, ObjectOf(zone).Rotation(),
             [this, boss = boss.Pack(), shakes = jump.ShakesData, source = action.Pack()] {
                 Land(boss, shakes, source);
             });
        PlaySound(jump.LandSoundTag);
        Broadcast(KREvents::Boss__BossReturned);
    }

    void Land(PackedEntity bossPacked, const std::vector<CameraShakeData>& shakes, PackedEntity source) const {
        if (const auto boss = Unpack(bossPacked)) {
            boss->Delete<Lock>();
            SetAgentEnabled(*boss, true);
        }
        RaiseShakes(GetWorld(), shakes, source);
    }
};
KR_SYSTEM(JumpFromSaveZoneHandlerSystem);

/// Vanishing and showing again begin alike: the camera turns to the boss, and a request waits out the action's delay
/// with its effect.
template <class Action, class Request, class Delay>
class StartVisibilitySystem : public GameSystem {
protected:
    /// Before the request is made.
    virtual void Prepare(Entity boss) const { (void)boss; }

private:
    PhaseChanges _changes{*this};
    Filter<With<Action>> _actions{*this};
    JumpingBosses _bosses{*this};

    void Tick() override {
        for (Entity change [[maybe_unused]] : _changes) {
            const auto action = _actions.First();
            const auto boss = _bosses.First();
            if (!action || !boss) continue;
            const auto& data = action->template Get<Action>();
            FocusCameraOnBoss(GetWorld(), *boss, kFocusTime);
            Prepare(*boss);
            const Entity request = GetWorld().NewEntity();
            request.Add<Request>() = {{boss->Pack()}, data.VfxTag};
            request.Add<Delay>().Timer = data.Delay;
        }
    }
};

/// And they end alike, once the delay is over: the boss is hidden or shown, which is told, and the effect plays over
/// it. A request whose boss is gone waits on.
template <class Request, class Delay>
class CompleteVisibilitySystem : public GameSystem {
protected:
    CompleteVisibilitySystem(bool isShown, const KREvent& news) : _isShown(isShown), _news(news) {}

    /// After the effect, before the request goes.
    virtual void Finish(Entity boss) const { (void)boss; }

private:
    Filter<With<Request>, Without<Delay>> _requests{*this};
    KRInject<VFXService> _vfx{*this};
    bool _isShown;
    KREvent _news;

    void Tick() override {
        for (Entity request : _requests) {
            const auto boss = TargetOf<Request>(request);
            if (!boss) continue;
            ObjectOf(*boss).SetActive(_isShown);
            Broadcast(_news);
            _vfx->PlayVFX(request.Get<Request>().VfxTag, PositionOf(*boss) + kUp * kVisibilityVfxHeight);
            Finish(*boss);
            request.Delete<Request>();
        }
    }
};

class StartDisappearBossHandlerSystem final
    : public StartVisibilitySystem<DisappearBossActionComponent, DisappearRequest, DisappearDelay> {
    void Prepare(Entity boss) const override { TakeOutOfFight(boss); }
};
KR_SYSTEM(StartDisappearBossHandlerSystem);

class CompleteDisappearBossHandlerSystem final : public CompleteVisibilitySystem<DisappearRequest, DisappearDelay> {
public:
    CompleteDisappearBossHandlerSystem() : CompleteVisibilitySystem(false, KREvents::Boss__BossHidden) {}
};
KR_SYSTEM(CompleteDisappearBossHandlerSystem);

class StartAppearBossHandlerSystem final
    : public StartVisibilitySystem<AppearBossActionComponent, AppearRequest, AppearDelay> {};
KR_SYSTEM(StartAppearBossHandlerSystem);

/// The boss takes damage again; its agent stays as it was.
class CompleteAppearBossHandlerSystem final : public CompleteVisibilitySystem<AppearRequest, AppearDelay> {
public:
    CompleteAppearBossHandlerSystem() : CompleteVisibilitySystem(true, KREvents::Boss__BossReturned) {}

private:
    void Finish(Entity boss) const override { boss.Delete<Lock>(); }
};
KR_SYSTEM(CompleteAppearBossHandlerSystem);

}  // namespace game
