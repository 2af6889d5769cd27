/*
 * Slows agents that touch a zone, for a set time. The first system records the old and the lowered
 * speed in Deceleration and starts DecelerationDuration; the second writes the lowered speed on
 * each tick while that timer is present, then restores the old one.
 */
#include "engine/navigation/nav_mesh_agent.h"
#include "game/model/battle/death.h"
#include "game/model/battle/hazards.h"
#include "game/model/objects/engine_refs.h"
#include "game/systems/battle/hazard_systems.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "korvane/physics/contact_events.h"

namespace game {

/// Slows every agent that stands in the zone. The player does not walk by its agent, and so is not slowed.
class StartDecelerationZoneSystem final : public GameSystem {
    Filter<With<DecelerationZone, KRTrigger3D_Stay, Spawned>> _zones{*this};

    void Tick() override {
        for (Entity zone : _zones) {
            for (PackedEntity contact : zone.Get<KRTrigger3D_Stay>().Other) {
                const auto walker = Unpack(contact);
                if (walker && CanBeSlowed(*walker)) Slow(*walker, zone.Get<DecelerationZone>());
            }
        }
    }

    // An agent that is already slowed is refused, because a second pass would record the lowered
    // speed as OldSpeed and make it permanent. Staying in the zone therefore does not extend the
    // timer.
    static bool CanBeSlowed(Entity walker) {
        return walker.Has<NavMeshAgentRef>() && !walker.Has<Die>() && !walker.Has<Deceleration>() &&
               !walker.Has<DecelerationDuration>();
    }

    void Slow(Entity walker, const DecelerationZone& zone) const {
        const NavMeshAgent& agent = AgentOf(walker);
        const float speed = agent.Speed();
        // Coefficient is a percentage to take off: a speed of 5 with 40 becomes 3.
        walker.Add(Deceleration{.CurrentSpeed = speed + speed * zone.Coefficient * -0.01f, .OldSpeed = speed});
        StartTimer<DecelerationDuration>(walker, zone.Time);

        const Entity effect =
            SpawnEntity(zone.DecelerationVFX, {agent.GetObject().Position(), kIdentity, agent.GetObject()});
        // An effect that destroys itself gets the zone's time, to end along with the slowing.
        if (auto* lifetime = effect.TryGet<AutoDestroy>()) lifetime->delay = zone.Time;
    }
};
KR_SYSTEM(StartDecelerationZoneSystem);

/// Holds the lower speed against all other changes, and then restores the one from before.
class ApplyDecelerationSystem final : public GameSystem {
    Filter<With<Deceleration, Spawned>> _slowed{*this};

    void Tick() override {
        for (Entity walker : _slowed) {
            const auto& speeds = walker.Get<Deceleration>();
            const bool lasts = walker.Has<DecelerationDuration>();
            AgentOf(walker).SetSpeed(lasts ? speeds.CurrentSpeed : speeds.OldSpeed);
            // Deceleration holds the old speed, so it goes after that speed is restored. From then
            // on a zone may slow the agent again.
            if (!lasts) walker.Delete<Deceleration>();
        }
    }
};
KR_SYSTEM(ApplyDecelerationSystem);

}  // namespace game
