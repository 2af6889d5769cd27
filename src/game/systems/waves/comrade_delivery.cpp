/*
 * Delivers one comrade by helicopter between the last ordinary enemies and the final wave. Once no
 * wave enemy is alive, a pending StartFinalWaveRequest leads to TryDeliver, which equips the
 * comrade, puts a timer on the request, spawns the passenger on the rope and starts the flight.
 * One duration, from GetUnlockAnimationTime, drives the request's timer, the passenger's set-up
 * delay and the flight down, so the three end together.
 */
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "game/ids/animator_hash_strings.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/squad/squad.h"
#include "game/model/waves/waves.h"
#include "game/services/core/entity_search.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/systems/camera/focus_by_tag.h"
#include "game/systems/game_system.h"
#include "game/systems/waves/wave_systems.h"
#include "korvane/core/extensions.h"

namespace game {

/// Flies in the comrade that the level unlocks, before the final wave, if the squad has room.
class SpawnComradeOnLevelSystem final : public GameSystem {
    static constexpr int kDeck = 0;
    static constexpr float kExitDistance = 140;  // metres from the world's origin
    static constexpr float kExitTime = 7;        // seconds
    static constexpr float kStowedHeight = 100;  // metres
    static constexpr float kStowTime = 1.5f;     // seconds

    // The timer that TryDeliver puts on a request takes it out of this filter, so a delivery under
    // way is not started again.
    Filter<With<StartFinalWaveRequest>, Without<SpawnComradeOnLevelTimer>> _requests{*this};
    Filter<With<ComradeHelicopterSpawner>> _helicopters{*this};
    Filter<With<HelicopterTargetPoint>> _dropPoints{*this};
    Filter<With<Enemy, WaveUnit, Spawned>, Without<Die>> _waveEnemies{*this};
    KRInject<KRComradeService> _comrades{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        if (!_waveEnemies.IsEmpty()) return;
        for (Entity helicopter : _helicopters) {
            for (Entity request : _requests) TryDeliver(helicopter, request);
        }
    }

    void TryDeliver(Entity helicopter, Entity request) const {
        const KRComrade comrade = _comrades->GetUnlockComradeOnLevel(_levels->GetSelectedKRLevel());
        // HasFreeSlot fills in `slot`, which is therefore meaningful only once the test below has
        // passed. A level that unlocks nobody, a comrade already in the deck and a full deck all
        // leave the request without a timer.
        int slot = 0;
        if (!comrade.IsSet() || _comrades->IsEquip(comrade) || !_comrades->HasFreeSlot(kDeck, slot)) return;

        // The drop point is looked up only after the checks, so a level with nothing to deliver
        // needs none.
        const Vec3 dropPoint = PositionOf(Single(_dropPoints));
        const float seconds = _comrades->GetUnlockAnimationTime();
        // Equipping comes before the spawn because InitComradeFormationSystem gives the newcomer
        // the deck's last slot and must find it counted. It also makes IsEquip true, which stops a
        // second delivery of the same comrade.
        _comrades->Equip(comrade, slot);
        StartTimer<SpawnComradeOnLevelTimer>(request, seconds);
        FocusCameraFor(helicopter);
        helicopter.Delete<CameraFocusByTag>();
        Fly(helicopter, HangOnRope(helicopter, comrade, seconds), dropPoint, seconds);
        PlaySound(KRTags::Audio__Helicopter);
    }

    /// The comrade's set-up, which takes it off the rope, waits until it has landed.
    SceneObject& HangOnRope(Entity helicopter, const KRComrade& comrade, float seconds) const {
        const auto& winch = helicopter.Get<ComradeHelicopterSpawner>();
        // The rope is the parent, so the passenger travels with the helicopter until PutOnItsFeet
        // detaches it. It gets no player or slot here; that follows when its delay is over.
        const Entity passenger =
            SpawnEntity(_comrades->GetPrefab(comrade), {winch.ropeOriginPoint->Position(), kIdentity, winch.rope});
        if (const auto* animator = passenger.TryGet<AnimatorRef>()) {
            animator->instance->SetBool(AnimatorHashStrings::IsRopeSliding, true);
        }
        StartTimer<InitDelayTimer>(passenger, seconds);
        return ObjectOf(passenger);
    }

    /// The flight ends with the helicopter, and goes on without a passenger who was taken away.
    static void Fly(Entity helicopter, SceneObject& passenger, Vec3 dropPoint, float seconds) {
        const auto& winch = helicopter.Get<ComradeHelicopterSpawner>();
        SceneObject& craft = ObjectOf(helicopter);
        // The turn must come first: the way out is taken from the craft's forward direction while
        // the sequence is being built, so the helicopter leaves along its line of approach.
        LookAtY(craft, dropPoint);
        const float landingHeight = winch.ropeEndPoint->Position().y;
        // The steps run one after another. With 6 seconds, the craft flies for 3 and the passenger
        // slides down for 3, landing just as its InitDelayTimer of 6 runs out. The departure and
        // the stowing of the rope come after that and delay nobody.
        Tween::Sequence(craft)
            .Append(Tween::Move(craft, dropPoint, seconds / 2))
            .Append(Tween::Move(passenger, Tween::Y, landingHeight, seconds / 2).StopOnRelease(passenger))
            .Append(Tween::Move(craft, craft.Forward() * kExitDistance, kExitTime))
            .Append(Tween::Move(winch.rope, Tween::Y, kStowedHeight, kStowTime));
    }
};
KR_SYSTEM(SpawnComradeOnLevelSystem);

}  // namespace game
