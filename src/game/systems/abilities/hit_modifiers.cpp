/*
 * Turns the abilities an attacker holds into changed damage and lasting effects on the victim. Hit
 * modifiers walk the pending DamageRequest entities and either rewrite the hit's Value in place,
 * put an effect on the victim or raise a slowdown request, so they have to run before the damage
 * is applied. Burning and bleeding stay on the victim as a component that keeps raising new damage
 * requests, spaced by a pause timer. A slowdown passes from its request through a start system to
 * a stop system, which share the victim's MoveSpeed and the stored coefficient.
 */
#include "game/model/abilities/passives.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/parameters/parameters.h"
#include "game/services/core/random_service.h"
#include "game/services/level/enemy_service.h"
#include "game/systems/abilities/effect_views.h"
#include "game/systems/abilities/passive_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

/// Acts on each hit whose attacker holds the ability, before the damage is applied.
template <class Ability>
class HitModifierSystem : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};

    // Called with a victim and an attacker that both still exist. An override changes the hit by
    // reference, which is what later systems read, or acts on the victim.
    virtual void Modify(DamageRequest& hit, const Ability& ability, Entity victim) const = 0;

    void Tick() final {
        for (const Entity request : _hits) {
            auto& hit = request.Get<DamageRequest>();
            const std::optional<Entity> attacker = Unpack(hit.SourcePackedEntity);
            const std::optional<Entity> victim = Unpack(hit.TargetPackedEntity);
            // The ability is read from the attacker when the hit is handled. A hit whose attacker
            // is gone by then passes unmodified.
            if (attacker && victim && attacker->Has<Ability>()) Modify(hit, attacker->Get<Ability>(), *victim);
        }
    }
};

/// The first hit decides how hard it is. It never ends, and is never refreshed.
template <class Ability, class Effect, class View>
class InflictSystem : public HitModifierSystem<Ability> {
    void Modify(DamageRequest&, const Ability& ability, Entity victim) const final {
        if (victim.Has<Effect>() || !victim.Has<Health>()) return;
        victim.Add(Effect{.Damage = ability.Damage, .Delay = ability.Delay});
        ShowEffect<View>(victim, true);
    }
};

/// Its hits have no attacker, so they inflict nothing themselves.
template <class Effect, class Pause>
class LastingDamageSystem : public GameSystem {
    // InflictSystem starts no pause, so the first damage does not wait for the Delay. A dying
    // victim raises no more damage, but its effect is not removed here.
    Filter<With<Effect>, Without<Pause, Die>> _victims{*this};

    void Tick() final {
        for (const Entity victim : _victims) {
            Raise<DamageRequest>(victim.Pack()).Value = victim.Get<Effect>().Damage;
            // Without the pause the victim would match again and be hurt on each tick.
            StartTimer<Pause>(victim, victim.Get<Effect>().Delay);
        }
    }
};

}  // namespace

/// More damage to melee or to ranged enemies.
class HandleDamageModifySystem final : public HitModifierSystem<DamageModifyAbilityData> {
    KRInject<EnemyService> _enemies{*this};

    void Modify(DamageRequest& hit, const DamageModifyAbilityData& ability, Entity victim) const override {
        const auto* tagged = victim.TryGet<TagRef>();
        if (!tagged || tagged->tags.empty()) return;
        // Only the first tag decides the attack type. A type without a coefficient gives null, and
        // the hit keeps its damage.
        const float* bonus =
            ability.TargetDamageCoefficients.Find(_enemies->GetAttackTypeByEnemy(tagged->tags.front()));
        // The coefficient is a percentage on top: a hit of 50 with a coefficient of 20 becomes 60.
        if (bonus) hit.Value += hit.Value * *bonus * 0.01f;
    }
};
KR_SYSTEM(HandleDamageModifySystem);

class HandleOneShotSystem final : public HitModifierSystem<OneShotAbilityData> {
    void Modify(DamageRequest& hit, const OneShotAbilityData& ability, Entity victim) const override {
        if (victim.Has<IgnoreOneShotDamage>() || !victim.Has<Health>()) return;
        // Percent is a chance out of 100: with Percent 5, a draw of 0.03 gives 3 and succeeds, a
        // draw of 0.5 gives 50 and fails. Success replaces the damage with the victim's current
        // health, dropping what earlier modifiers added.
        if (ability.Percent >= RandomService::GetFloat() * 100) hit.Value = victim.Get<Health>().value;
    }
};
KR_SYSTEM(HandleOneShotSystem);

class HandleSlowdownEffectSystem final : public HitModifierSystem<SlowdownAbilityData> {
    void Modify(DamageRequest&, const SlowdownAbilityData& ability, Entity victim) const override {
        auto& slowdown = Raise<StartSlowdownRequest>(victim.Pack());
        // SlowCoefficient says how much speed is lost: 30 gives a factor of 0.7.
        slowdown.Coefficient = 1 - ability.SlowCoefficient * 0.01f;
        slowdown.Duration = ability.Duration;
    }
};
KR_SYSTEM(HandleSlowdownEffectSystem);

/// A slowdown that runs is neither refreshed nor deepened.
class StartSlowdownEffectSystem final : public GameSystem {
    Filter<With<StartSlowdownRequest>> _requests{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto victim = TargetOf<StartSlowdownRequest>(request);
            // The effect outlives its timer until StopSlowdownEffectSystem has run. Testing the
            // timer alone would slow an already slowed victim in that gap.
            if (!victim || !victim->Has<MoveSpeed>() || victim->Has<SlowdownEffect>() ||
                victim->Has<SlowdownEffectTimer>())
                continue;
            const auto& slowdown = request.Get<StartSlowdownRequest>();
            victim->Get<MoveSpeed>().value *= slowdown.Coefficient;
            // Kept on the victim because the stop system needs this very factor to undo the
            // change.
            victim->Add<SlowdownEffect>().Coefficient = slowdown.Coefficient;
            StartTimer<SlowdownEffectTimer>(*victim, slowdown.Duration);
            ShowEffect<SlowdownEffectView>(*victim, true);
        }
    }
};
KR_SYSTEM(StartSlowdownEffectSystem);

/// It divides instead of restoring, so that what else changed the speed meanwhile stays.
class StopSlowdownEffectSystem final : public GameSystem {
    Filter<With<SlowdownEffect>, Without<SlowdownEffectTimer>> _recovered{*this};

    void Tick() override {
        for (Entity character : _recovered) {
            // A speed of 4 slowed by 0.7 is 2.8. If a bonus of 10 percent makes that 3.08
            // meanwhile, the division gives 4.4, which is 4 with the bonus.
            character.Get<MoveSpeed>().value /= character.Get<SlowdownEffect>().Coefficient;
            character.Delete<SlowdownEffect>();
            ShowEffect<SlowdownEffectView>(character, false);
        }
    }
};
KR_SYSTEM(StopSlowdownEffectSystem);

class HandleArsonEffectSystem final : public InflictSystem<ArsonAbilityData, ArsonEffect, ArsonEffectView> {};
KR_SYSTEM(HandleArsonEffectSystem);

class HandleBleedingEffectSystem final : public InflictSystem<BleedingAbilityData, BleedingEffect, BleedingEffectView> {
};
KR_SYSTEM(HandleBleedingEffectSystem);

class ArsonAbilityApplyDamageSystem final : public LastingDamageSystem<ArsonEffect, ArsonEffectDelay> {};
KR_SYSTEM(ArsonAbilityApplyDamageSystem);

// Its pause type differs from the one for burning, so a victim can burn and bleed at once, each at
// its own pace.
class BleedingAbilityApplyDamageSystem final : public LastingDamageSystem<BleedingEffect, BleedingEffectDelay> {};
KR_SYSTEM(BleedingAbilityApplyDamageSystem);

}  // namespace game
