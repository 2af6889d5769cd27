#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/damage.h"
#include "game/model/battle/death.h"
#include "game/model/battle/melee.h"
#include "game/model/effects/materials.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/services/core/views_service.h"
#include "game/systems/battle/feedback_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

/// Changes the look of a character together with the gear that hangs on it.
template <class Part>
class OutfitSystem : public GameSystem {
protected:
    /// At the start of each tick, as gear may have been put on or taken off since the last.
    void ForgetGear() { _isGearSorted = false; }

    void ForCharacterAndGear(Entity character, FunctionRef<void(Entity)> change) {
        if (character.Has<Part>()) change(character);
        if (!std::exchange(_isGearSorted, true)) SortGear();
        const PackedEntity wearer = character.Pack();
        for (auto piece = std::ranges::lower_bound(_worn, wearer, {}, &Worn::wearer);
             piece != _worn.end() && piece->wearer == wearer; ++piece) {
            change(piece->gear);
        }
    }

private:
    struct Worn {
        PackedEntity wearer;
        Entity gear;
    };

    /// By wearer once, rather than every wearer's look for each piece of gear that anybody wears.
    void SortGear() {
        _worn.clear();
        for (Entity gear : _gear) {
            const Ref<SceneObject>& wearer = gear.Get<ParentLink>().Parent;
            if (const auto entity = wearer ? EntityOf(*wearer) : std::nullopt) _worn.push_back({entity->Pack(), gear});
        }
        std::ranges::stable_sort(_worn, {}, &Worn::wearer);
    }

    Filter<With<StuffRef, Part, ParentLink>> _gear{*this};
    std::vector<Worn> _worn;  ///< In the filter's order for each wearer.
    bool _isGearSorted = false;
};

}  // namespace

/// A hit starts the glow, or starts it again.
class DamageFeedbackSystem final : public GameSystem {
    Filter<With<DamageRequest>> _hits{*this};
    KRInject<ViewsService> _views{*this};

    void Tick() override {
        for (Entity hit : _hits) {
            const auto victim = TargetOf<DamageRequest>(hit);
            if (!hit.Get<DamageRequest>().IsVisualized || !victim || !Reacts(*victim)) continue;
            victim->Set(GlowEffect{.Curve = _views->GetDamageGlowCurve(), .Duration = _views->GetDamageGlowDuration()});
        }
    }

    static bool Reacts(Entity victim) {
        return victim.Has<Health>() && victim.Has<Init>() && !victim.Has<Die>() && !victim.Has<Invulnerability>();
    }
};
KR_SYSTEM(DamageFeedbackSystem);

/// Nothing resets the emission afterwards, so the curve must end at 0.
class GlowEffectSystem final : public OutfitSystem<RendererRef> {
    Filter<With<GlowEffect>> _glowing{*this};

    void Tick() override {
        ForgetGear();
        for (Entity character : _glowing) {
            auto& glow = character.Get<GlowEffect>();
            glow.Timer += Time::Delta();
            const float progress = glow.Duration > 0 ? Clamp01(glow.Timer / glow.Duration) : 1;
            const float strength = Clamp01(glow.Curve.Evaluate(progress));
            ForCharacterAndGear(character, [&](Entity part) { Light(part, strength); });
            if (progress >= 1) character.Delete<GlowEffect>();
        }
    }

    static void Light(Entity part, float strength) {
        for (const Ref<Renderer>& renderer : part.Get<RendererRef>().instances) {
            for (Material& material : renderer->Materials()) material.emission = {strength, strength, strength, 1};
        }
    }
};
KR_SYSTEM(GlowEffectSystem);

/// The new look stays until another request names another.
class ChangeMaterialSystem final : public OutfitSystem<MaterialTypeRef> {
    Filter<With<ChangeMaterialRequest>> _requests{*this};

    void Tick() override {
        ForgetGear();
        for (Entity request : _requests) {
            const KRTag& type = request.Get<ChangeMaterialRequest>().MaterialType;
            if (const auto character = TargetOf<ChangeMaterialRequest>(request)) {
                ForCharacterAndGear(*character, [&](Entity part) { Dress(part, type); });
            }
        }
    }

    static void Dress(Entity part, const KRTag& type) {
        const auto* look =
            FindFirst(part.Get<MaterialTypeRef>().types, [&](const auto& data) { return data.type == type; });
        if (!look) return;
        for (const Ref<Renderer>& renderer : part.Get<RendererRef>().instances) renderer->SetMaterials(look->materials);
    }
};
KR_SYSTEM(ChangeMaterialSystem);

/// Shows a swing's trail, unless the attack layer is too faint for the swing to be seen.
class ToggleHitEffectSystem final : public GameSystem {
    static constexpr int kAttackLayer = 1;
    static constexpr float kVisibleWeight = 0.9f;

    Filter<With<HitEffectRef>> _swingers{*this};

    void Tick() override {
        for (Entity swinger : _swingers) {
            SceneObject& trail = *swinger.Get<HitEffectRef>().EffectObject;
            if (swinger.Has<StartToolSwingRequest>()) trail.SetActive(IsSwingVisible(swinger));
            if (swinger.Has<CompleteToolSwingRequest>()) trail.SetActive(false);
            swinger.Delete<StartToolSwingRequest>();
            swinger.Delete<CompleteToolSwingRequest>();
        }
    }

    static bool IsSwingVisible(Entity swinger) {
        const auto* animator = swinger.TryGet<AnimatorRef>();
        return !animator || animator->instance->GetLayerWeight(kAttackLayer) >= kVisibleWeight;
    }
};
KR_SYSTEM(ToggleHitEffectSystem);

}  // namespace game
