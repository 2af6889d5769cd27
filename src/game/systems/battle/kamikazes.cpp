/*
 * Turns a kamikaze into an explosion in two stages joined by the CanExplode component. The first
 * system adds it with a fuse time, and the second counts that down, spawns the blast and adds
 * WasExploded. Both filters exclude WasExploded, so nobody goes off twice while it stays on.
 */
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/battle/melee.h"
#include "game/model/battle/shooting.h"
#include "game/model/battle/targeting.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/systems/battle/battle_system.h"
#include "game/systems/battle/hazard_systems.h"
#include "korvane/core/extensions.h"

namespace game {

template <class... Kind>
using Kamikazes = With<Character, Kamikaze, AttackTarget, FindTargetRange, Spawned, Init, IsVisible, Kind...>;

/// Lights the fuse: none at all when it reaches its target, its full length when it is killed on the way.
class KamikazeBehaviourSystem final : public BattleSystem {
    Filter<Kamikazes<>, Without<WeaponSettings, MeleeWeaponLink, WasExploded, CanExplode>> _running{*this};

    void Tick() override {
        for (Entity kamikaze : _running) {
            // Without a target neither branch runs, so even a killed kamikaze gets no fuse.
            const auto target = TargetOf<AttackTarget>(kamikaze);
            if (!target) continue;
            // Death is tested before distance, so one that is killed within reach still gets the
            // full fuse.
            if (kamikaze.Has<Die>()) {
                kamikaze.Add<CanExplode>().timer = kamikaze.Get<Kamikaze>().timerBeforeExplosion;
            } else if (DistanceXZ(PositionOf(kamikaze), PositionOf(*target)) <= kamikaze.Get<Range>().value) {
                kamikaze.Add<CanExplode>();
            }
        }
    }
};
KR_SYSTEM(KamikazeBehaviourSystem);

/// The fuse burns only in view.
class KamikazeExplosionSystem final : public BattleSystem {
    Filter<Kamikazes<CanExplode>, Without<WeaponSettings, MeleeWeaponLink, WasExploded>> _lit{*this};

    void Tick() override {
        for (Entity kamikaze : _lit) {
            float& fuse = kamikaze.Get<CanExplode>().timer;
            // The blast comes on the tick after the fuse has run down. With ticks of 0.02 s, 0.05
            // goes to 0.03, 0.01 and -0.01, and the fourth tick explodes.
            if (fuse > 0) {
                fuse -= Time::Delta();
            } else {
                Explode(kamikaze);
            }
        }
    }

    void Explode(Entity kamikaze) const {
        // A ragdoll's root may have moved away from the character's own position, so the blast
        // prefers the root.
        const auto* ragdoll = kamikaze.TryGet<Ragdoll>();
        SpawnBlast(kamikaze.Get<Kamikaze>().BombPrefab, ragdoll ? ragdoll->root->Position() : PositionOf(kamikaze),
                   kamikaze);
        // The damage equals all the health it has left.
        if (const auto* health = kamikaze.TryGet<Health>()) Hurt(kamikaze, health->value, PositionOf(kamikaze));
        kamikaze.Add<WasExploded>();
    }
};
KR_SYSTEM(KamikazeExplosionSystem);

}  // namespace game
