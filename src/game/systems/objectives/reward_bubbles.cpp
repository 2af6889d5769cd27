/*
 * Reminds the player of rewards by asking the UI for bubbles, and runs the effect of the energy
 * drink. When the waves start, each reward gets one progression entity, which holds its state. The
 * notify systems broadcast a bubble request for it and then put an InitDelayTimer on it, whose
 * presence keeps it out of their filters until the pause is over. For the drink, the claim handler
 * in reward_placements.cpp adds CanWork to the same entity; from then on the last two systems
 * boost the squad and take the boost away again.
 */
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/levels/level.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/model/rewards/bubbles.h"
#include "game/model/waves/waves.h"
#include "game/services/meta/energy_drink_bonus.h"
#include "game/services/meta/reward_service.h"
#include "game/systems/game_system.h"
#include "game/systems/objectives/reward_systems.h"

namespace game {
namespace {

using SquadMembers = Filter<With<WaveTarget, Spawned, Health>, Without<Die>>;

/// Makes a reward's one progression when the waves start.
template <class Progression>
class InitRewardProgressionSystem : public GameSystem {
    Filter<With<Progression>> _progressions{*this};

    void Tick() final {
        // An existing progression is kept, with its claimed state, when the start event comes
        // again.
        if (!HasEventCallback(KREvents::Game__StartWaves) || !_progressions.IsEmpty()) return;
        Create(GetWorld().NewEntity());
    }

    // An override has to add the Progression component to the entity. Otherwise the filter above
    // stays empty and the next start event makes another one.
    virtual void Create(Entity progression) const = 0;

protected:
    KRInject<RewardService> _rewards{*this};
};

}  // namespace

class InitGoldWeaponRewardSystem final : public InitRewardProgressionSystem<GoldWeaponRewardProgression> {
    void Create(Entity progression) const override {
        progression.Add<GoldWeaponRewardProgression>();
        // The first bubble waits too: while this timer is on the entity, the notify system's
        // filter leaves it out.
        StartTimer<InitDelayTimer>(progression, _rewards->GetStartDelayToNotifyGoldGun());
    }
};
KR_SYSTEM(InitGoldWeaponRewardSystem);

class InitEnergyDrinkRewardSystem final : public InitRewardProgressionSystem<EnergyDrinkRewardProgression> {
    void Create(Entity progression) const override {
        progression.Add<EnergyDrinkRewardProgression>();
        StartTimer<InitDelayTimer>(progression, _rewards->GetEnergyDrinkNotifyDelay());
    }
};
KR_SYSTEM(InitEnergyDrinkRewardSystem);

class InitRecoverHealthRewardSystem final : public InitRewardProgressionSystem<RecoverHealthRewardProgression> {
    void Create(Entity progression) const override {
        // No timer is started here, so the first bubble can come as soon as a squad member is low
        // enough.
        progression.Add<RecoverHealthRewardProgression>().HealthPercentToNotify =
            _rewards->GetHealthPercentToShowRecoverHealth();
    }
};
KR_SYSTEM(InitRecoverHealthRewardSystem);

namespace {

/// Asks for a reward's bubble, and waits before it asks again, while the reward is not taken.
class NotifyRewardSystem : public GameSystem {
protected:
    void Notify(Entity progression, bool isClaimed, float delay, const KRTag& reward) const {
        // Returning before the timer starts means that a reward held back because bubbles are
        // unavailable is tried again on the next tick, not after a whole delay.
        if (!_rewards->IsBubbleShowAvailable() || isClaimed) return;
        StartTimer<InitDelayTimer>(progression, delay);
        Broadcast(KREvents::UI__OpenBubbleRequest, reward);
    }

    KRInject<RewardService> _rewards{*this};
};

}  // namespace

class NotifyGoldWeaponRewardSystem final : public NotifyRewardSystem {
    Filter<With<GoldWeaponRewardProgression>, Without<InitDelayTimer>> _progressions{*this};

    void Tick() override {
        for (Entity progression : _progressions) {
            Notify(progression, progression.Get<GoldWeaponRewardProgression>().IsClaimed,
                   _rewards->GetRandomDelayToNotifyGoldGun(), KRTags::Rewards__GoldWeapon);
        }
    }
};
KR_SYSTEM(NotifyGoldWeaponRewardSystem);

/// Not while a drink works.
class NotifyEnergyDrinkRewardSystem final : public NotifyRewardSystem {
    // CanWork is on the progression from the moment the drink is claimed, so the drinking time
    // counts as working here too.
    Filter<With<EnergyDrinkRewardProgression>, Without<CanWork, InitDelayTimer>> _progressions{*this};

    void Tick() override {
        for (Entity progression : _progressions) {
            Notify(progression, progression.Get<EnergyDrinkRewardProgression>().IsClaimed,
                   _rewards->GetEnergyDrinkNotifyDelay(), KRTags::Rewards__Energy_Drink);
        }
    }
};
KR_SYSTEM(NotifyEnergyDrinkRewardSystem);

/// Only while someone of the squad is low.
class NotifyRecoverHealthRewardSystem final : public NotifyRewardSystem {
    Filter<With<RecoverHealthRewardProgression>, Without<InitDelayTimer>> _progressions{*this};
    SquadMembers _squad{*this};

    void Tick() override {
        for (Entity progression : _progressions) {
            const auto& recover = progression.Get<RecoverHealthRewardProgression>();
            // Skipped without starting the timer, so the health is looked at again on the next
            // tick.
            if (!IsAnyoneLow(recover.HealthPercentToNotify)) continue;
            Notify(progression, recover.IsClaimed, _rewards->GetRecoverHealthNotifyDelay(),
                   KRTags::Rewards__RecoverHealth);
        }
    }

    bool IsAnyoneLow(float fraction) const {
        for (Entity member : _squad) {
            const auto& health = member.Get<Health>();
            // The threshold is a share of the maximum, not a number of points: 30 of 120 is 0.25,
            // which counts as low for a threshold of 0.25 or more. One such member is enough, and
            // an empty squad gives false.
            if (health.value / health.maxValue <= fraction) return true;
        }
        return false;
    }
};
KR_SYSTEM(NotifyRecoverHealthRewardSystem);

/// Boosts the squad while the drink works, also those who join on the way.
class ActivateEnergyDrinkRewardSystem final : public GameSystem {
    // InitDelayTimer on a claimed drink is the time spent drinking, so the boost starts when that
    // timer is gone.
    Filter<With<EnergyDrinkRewardProgression, CanWork>, Without<InitDelayTimer>> _drinks{*this};
    // Units that already have the bonus are left out, so the pass on each tick reaches only
    // newcomers.
    Filter<With<WaveTarget, MoveSpeed, CharacterMoveTrail, Init>, Without<EnergyDrinkBonus>> _units{*this};
    KRInject<RewardService> _rewards{*this};

    void Tick() override {
        for (Entity drink : _drinks) {
            for (Entity unit : _units) AddEnergyDrinkBonus(unit, *_rewards);
            // Started once per drink; restarting it on each tick would keep the effect from
            // ending. A working drink without this timer counts as new here, so an expired one has
            // to reach the deactivating system before this one sees it again.
            if (!drink.Has<DeactivateDelay>())
                StartTimer<DeactivateDelay>(drink, _rewards->GetEnergyDrinkEffectDuration());
        }
    }
};
KR_SYSTEM(ActivateEnergyDrinkRewardSystem);

/// Ends the drink when its time is up, or with the level.
class DeactivateEnergyDrinkRewardSystem final : public GameSystem {
    Filter<With<EnergyDrinkRewardProgression, CanWork>, Without<DeactivateDelay, InitDelayTimer>> _finished{*this};
    Filter<With<WaveTarget, MoveSpeed, EnergyDrinkBonus>> _boosted{*this};
    Filter<With<DeactivateEnergyDrinkRequest>> _requests{*this};
    KRInject<RewardService> _rewards{*this};

    void Tick() override {
        for (Entity drink : _finished) {
            DeactivateEnergyDrink();
            // Takes the drink out of both the activating filter and this one, so that units do not
            // get the bonus back on the next tick.
            drink.Delete<CanWork>();
        }
        for (Entity request : _requests) {
            DeactivateEnergyDrink();
            request.Delete<DeactivateEnergyDrinkRequest>();
        }
    }

    void DeactivateEnergyDrink() const {
        for (Entity unit : _boosted) RemoveEnergyDrinkBonus(unit, *_rewards);
    }
};
KR_SYSTEM(DeactivateEnergyDrinkRewardSystem);

}  // namespace game
