/*
 * Turns and places scene objects from components on their entities. Facing is a one-off request: a
 * system such as MovementSystem writes a LookAtDirection, which serves for one step and is
 * removed, so a turn goes on only while it is asked for again. Spinning and following the player
 * need no such renewal.
 */
#include "game/model/effects/motion.h"
#include "game/model/movement/movement.h"
#include "game/model/player/player.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/movement_systems.h"

namespace game {

/// Turns a character a step towards what it was last asked to face in this frame.
class LookAtDirectionSystem final : public GameSystem {
    Filter<With<LookAtDirection>> _turners{*this};

    void Tick() override {
        for (Entity turner : _turners) {
            const auto& look = turner.Get<LookAtDirection>();
            if (IsZero(look.Direction)) continue;

            Turn(ObjectOf(turner), look.UseAllAxis ? look.Direction : Flat(look.Direction), look.AccelerationRotation);
            turner.Delete<LookAtDirection>();
        }
    }

    static void Turn(SceneObject& object, Vec3 direction, float rate) {
        // Flat can leave nothing of a direction that points straight up or down, and the object
        // then keeps its rotation.
        if (IsZero(direction)) return;
        // The step is a share of what is left: a rate of 10 and a frame of 0.02 s cover 0.2 of it,
        // so the turn slows near its end.
        object.SetRotation(Lerp(object.Rotation(), LookRotation(direction), rate * Time::Delta()));
    }
};
KR_SYSTEM(LookAtDirectionSystem);

/// Spins decorations about the world's axes.
class RotationSystem final : public GameSystem {
    Filter<With<Rotation, Spawned>> _spinners{*this};

    void Tick() override {
        for (auto [spinner, spin] : _spinners.Each<Rotation>()) {
            const Vec3 axes(HasAxis(spin.axis, 0), HasAxis(spin.axis, 1), HasAxis(spin.axis, 2));
            SceneObject& object = spin.target ? *spin.target : ObjectOf(spinner);
            // The new turn multiplies from the left, which makes its axes the world's. Normalising
            // keeps rounding errors from piling up over the frames.
            object.SetRotation(Normalized(FromEuler(axes * spin.speed * Time::Delta()) * object.Rotation()));
        }
    }
};
KR_SYSTEM(RotationSystem);

class SetLookGoalToPlayerSystem final : public GameSystem {
    Filter<With<LookGoal>> _goals{*this};
    Filter<With<Player, Character, Spawned>> _players{*this};

    void Tick() override {
        const auto player = _players.First();
        if (!player) return;
        for (Entity goal : _goals) ObjectOf(goal).SetPosition(PositionOf(*player));
    }
};
KR_SYSTEM(SetLookGoalToPlayerSystem);

}  // namespace game
