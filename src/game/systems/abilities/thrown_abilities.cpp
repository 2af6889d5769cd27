/*
 * Throws bombs, fire bottles and electric bombs at a holder's attack target. The three systems
 * differ in their ability data, scatter and cooldown timer, and share the base class, which spawns
 * the carrier, works out its flight and sets its fuse from the flight time. The carrier must have
 * both DelaySpawnData and AnimationMovement to fly. The systems leave the attack target in place,
 * so a holder throws again after each delay for as long as it has one.
 */
#include <algorithm>
#include <array>

#include "engine/tween/tween.h"
#include "game/model/abilities/throws.h"
#include "game/model/battle/death.h"
#include "game/model/battle/projectiles.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/sounds.h"
#include "game/model/parameters/parameters.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/event_handlers.h"
#include "game/services/core/random_service.h"
#include "game/systems/abilities/active_systems.h"
#include "game/systems/game_system.h"

namespace game {
namespace {

// The event carries no arguments: listeners learn that an ability was used, not which one or by
// whom.
void AnnounceAbilityUse() { EventBus::RaiseEvent(&IComradeAbilityUseHandler::HandleComradeAbilityUse); }

/// What sets one kind of throw apart.
struct ThrowStyle {
    float scatter = 0;  ///< Metres off the target, along x and along z.
    // One random turn about the vertical axis at the throw, not a rotation during the flight.
    bool spins = false;
};

}  // namespace

/// Lobs delayed-payload carriers from above the holder to around its target, in an arc that ends as the fuse does.
class ThrowingSystem : public GameSystem {
    static constexpr Vec3 kRelease{0, 3, 0};
    static constexpr float kSpeed = 40;                       // metres per second, before the template's limits
    static constexpr float kArcShare = 0.25f;                 // of the distance
    static constexpr float kLowestArc = 4, kHighestArc = 20;  // metres
    static constexpr float kFuseMargin = 0.1f;                // seconds after the landing
    static constexpr float kGrowthShare = 0.15f;              // of the flight
    static constexpr float kLargestSpin = 90;                 // degrees

protected:
    /// False when the carrier cannot fly, and stays where it appeared.
    bool Throw(Entity holder, Entity target, const KRPrefab& prefab, float damage, ThrowStyle style) const {
        const Vec3 from = PositionOf(holder);
        const Entity carrier = SpawnEntity(prefab, {.Position = from + kRelease, .Rotation = kIdentity});
        auto* fuse = carrier.TryGet<DelaySpawnData>();
        const auto* motion = carrier.TryGet<AnimationMovement>();
        // Both are needed: one limits the flight time and the other takes the delay that follows
        // from it.
        if (!fuse || !motion) return false;
        carrier.GetOrAdd<Damage>().value = damage;
        if (const auto* sounds = carrier.TryGet<AudioOnAction>()) PlayAll(sounds->audioTags);

        // The axes are drawn separately, so landings fill a square: a scatter of 4 can put a
        // carrier up to about 5.7 metres off, at a corner.
        const Vec3 landing = PositionOf(target) + Vec3(RandomService::Range(-style.scatter, style.scatter), 0,
                                                       RandomService::Range(-style.scatter, style.scatter));
        const float distance = Length(landing - from);
        // At 10 metres the share is 2.5 and is raised to 4, at 40 metres it is 10, and at 100
        // metres 25 is lowered to 20.
        const float arc = std::clamp(distance * kArcShare, kLowestArc, kHighestArc);
        float flight = distance / kSpeed;
        // x is the shortest and y the longest flight: 60 metres take 1.5 seconds, which limits of
        // 0.5 and 1.2 bring to 1.2. Unlike std::clamp, this stays defined if x is greater than y.
        flight = flight < motion->MovementTime.x ? motion->MovementTime.x : std::min(flight, motion->MovementTime.y);
        // Must come after the limits are applied, or the payload could be due before the carrier
        // lands. A flight of 1.2 seconds gives a delay of 1.3.
        fuse->Delay = flight + kFuseMargin;

        SceneObject& object = ObjectOf(carrier);
        // The carrier's own place is the start, so two points are enough. For a throw of 20 metres
        // on level ground the middle one lies 10 metres out and 5 metres up.
        _path = {from + (landing - from) * 0.5f + kUp * arc, landing};
        if (style.spins) object.SetRotation(AngleAxis(RandomService::Range(-kLargestSpin, kLargestSpin), kUp));
        // The carrier starts invisibly small and grows to full size early on: in a flight of 1.2
        // seconds this takes 0.18.
        object.SetLocalScale(kZero);
        Tween::Scale(object, 1, flight * kGrowthShare).StopOnRelease(object);
        Tween::Path(object, _path, flight).Ease(Ease::Linear).StopOnRelease(object);
        return true;
    }

private:
    // Holds the points of the latest throw only and is overwritten by the next; mutable because
    // Throw is const.
    mutable std::array<Vec3, 2> _path;
};

/// A volley of bombs, scattered widely.
class BombingAbilitySystem final : public ThrowingSystem {
    Filter<With<BombingAbilityData, Spawned, Init, AttackTarget>, Without<BombingDelayTimer, Die>> _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<AttackTarget>(holder);
            if (!target) continue;
            const auto& ability = holder.Get<BombingAbilityData>();
            // The count is a float, and a fraction adds a whole bomb: 2.5 throws three. Zero
            // throws none.
            for (int bomb = 0; static_cast<float>(bomb) < ability.ProjectilesCount; ++bomb) {
                Throw(holder, *target, ability.ProjectilePrefab, ability.Damage, {.scatter = 8, .spins = true});
            }
            // The results of the throws are not looked at: the delay and the announcement follow
            // whatever flew.
            StartTimer<BombingDelayTimer>(holder, ability.DelayTime);
            AnnounceAbilityUse();
        }
    }
};
KR_SYSTEM(BombingAbilitySystem);

/// A fire bottle. Only one that flies counts as a use.
class MolotovAbilityThrowSystem final : public ThrowingSystem {
    Filter<With<MolotovAbilityData, Spawned, Init, AttackTarget>, Without<MolotovDelayTimer, Die>> _holders{*this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<AttackTarget>(holder);
            if (!target) continue;
            const auto& ability = holder.Get<MolotovAbilityData>();
            if (Throw(holder, *target, ability.ProjectilePrefab, ability.Damage, {.scatter = 4})) AnnounceAbilityUse();
            // Starts after a failed throw too, so the holder does not spawn another bottle on the
            // next tick.
            StartTimer<MolotovDelayTimer>(holder, ability.DelayTime);
        }
    }
};
KR_SYSTEM(MolotovAbilityThrowSystem);

/// A bomb that leaves an electric field.
class ElectricBombAbilityThrowSystem final : public ThrowingSystem {
    Filter<With<ElectricBombAbilityData, Spawned, Init, AttackTarget>, Without<ElectricBombDelayTimer, Die>> _holders{
        *this};

    void Tick() override {
        for (Entity holder : _holders) {
            const auto target = TargetOf<AttackTarget>(holder);
            if (!target) continue;
            const auto& ability = holder.Get<ElectricBombAbilityData>();
            Throw(holder, *target, ability.ProjectilePrefab, ability.Damage, {.scatter = 4});
            StartTimer<ElectricBombDelayTimer>(holder, ability.Delay);
            // Announced whether or not the bomb could fly, unlike the fire bottle.
            AnnounceAbilityUse();
        }
    }
};
KR_SYSTEM(ElectricBombAbilityThrowSystem);

}  // namespace game
