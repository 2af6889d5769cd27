/*
 * Moves characters in two stages: MovementSystem works out speed and heading, and
 * ApplyMovementSystem passes the result to the character controller or the navigation agent. They
 * share the Movement component, whose TargetPosition is a heading for the player but a destination
 * for an agent. Whatever writes a destination has to run before the second stage, or the agent
 * gets it a frame late. Navigation links are crossed by placing the object directly while its
 * agent is stopped.
 */
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "game/model/battle/death.h"
#include "game/model/boss/boss.h"
#include "game/model/boss/skills.h"
#include "game/model/levels/level.h"
#include "game/model/movement/movement.h"
#include "game/model/movement/patrol.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/model/player/player.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/agent.h"
#include "game/systems/movement/movement_systems.h"

namespace game {

/// Turns the joystick into the player's heading and speed, and keeps the agents in view up to their parameters.
class MovementSystem final : public GameSystem {
    Filter<With<Movement, CharacterControllerRef, Player, Character, Spawned, Init, CanControl>, Without<Die>> _players{
        *this};
    // Agents out of view keep the settings they last had. A dashing one is left out because Pace
    // would pull its speed back towards MoveSpeed.
    Filter<With<Movement, NavMeshAgentRef, IsVisible, Spawned, Init>, Without<CanControl, Die, Player, DashActivated>>
        _walkers{*this};

    void Tick() override {
        for (Entity player : _players) {
            // Steer goes first, since FaceHeading reads the heading and magnitude that it writes.
            Steer(player);
            FaceHeading(player);
        }
        for (Entity walker : _walkers) Pace(walker);
    }

    static void Steer(Entity player) {
        auto& movement = player.Get<Movement>();
        const float topSpeed = player.Get<MoveSpeed>().value;
        const float speedStep = player.Get<Acceleration>().value * Time::Delta();
        if (const auto* input = player.TryGet<Input>()) {
            // Normalising drops the length, so neither a tilted view nor a half-pushed stick
            // weakens the heading. The push counts only in the speed limit below.
            const Vec3 wanted =
                Normalized(Flat(input->rightVector * input->value.x + input->forwardVector * input->value.y));
            const float turn = player.Get<AngularSpeed>().value * Time::Delta();
            // AngularSpeed is in radians, as the conversion in Pace shows: 6 per second and a
            // frame of 0.02 s allow a turn of 0.12.
            movement.TargetPosition = RotateTowards(movement.TargetPosition, wanted, turn);
            // The stick sets the limit, not the speed itself. With a top speed of 6, half a push
            // allows 3: the player gains speedStep a frame up to 3, but easing off from a full
            // push cuts 6 to 3 at once.
            movement.Magnitude = Clamp(movement.Magnitude + speedStep, 0.0f, topSpeed * input->magnitude);
        } else {
            // Without input the heading stays as it was, so the player coasts along it while
            // slowing down to zero.
            movement.Magnitude = Clamp(movement.Magnitude - speedStep, 0.0f, topSpeed);
        }
    }

    static void FaceHeading(Entity player) {
        const auto& movement = player.Get<Movement>();
        const bool stands = movement.Magnitude <= 0;
        SetTag<IsStay>(player, stands);
        // No look request is made while standing, so the player keeps facing the way it last went.
        if (stands) return;

        auto& look = player.GetOrAdd<LookAtDirection>();
        look.Direction = Normalized(movement.TargetPosition);
        look.AccelerationRotation = player.Get<AngularSpeed>().value;
    }

    static void Pace(Entity walker) {
        NavMeshAgent& agent = AgentOf(walker);
        const float blend = Time::Delta() * walker.Get<Movement>().StraightSmooth;
        agent.SetSpeed(Lerp(agent.Speed(), walker.Get<MoveSpeed>().value, blend));
        if (const auto* acceleration = walker.TryGet<Acceleration>()) agent.SetAcceleration(acceleration->value);
        if (const auto* turning = walker.TryGet<AngularSpeed>()) agent.SetAngularSpeed(turning->value * kRadToDeg);
        // This reads the velocity reached, not the speed set above, so an agent that is held in
        // place counts as standing too.
        SetTag<IsStay>(walker, SqrLength(agent.Velocity()) <= 0);
    }
};
KR_SYSTEM(MovementSystem);

/// Acts on Movement, once everything that steers has had its say.
class ApplyMovementSystem final : public GameSystem {
    // ChasePlayer splits the agents between this filter and the next, so none is sent twice. Idle
    // holds back a walker but not a chaser, while IdleTimer holds back both.
    Filter<With<Movement, NavMeshAgentRef, Spawned, Init>, Without<Idle, IdleTimer, Player, ChasePlayer, Die>> _walkers{
        *this};
    Filter<With<Movement, NavMeshAgentRef, Spawned, Init, ChasePlayer>, Without<IdleTimer, Player, Die>> _chasers{
        *this};
    Filter<With<Movement, Player, Character, CharacterControllerRef, Spawned>, Without<Die>> _players{*this};

    void Tick() override {
        for (Entity walker : _walkers) Send(walker);
        for (Entity chaser : _chasers) Send(chaser);
        for (Entity player : _players) Move(player);
    }

    static void Send(Entity walker) { AgentOf(walker).SetDestination(walker.Get<Movement>().TargetPosition); }

    /// It drops at least a metre a frame, which keeps it on the ground.
    static void Move(Entity player) {
        const auto& movement = player.Get<Movement>();
        const Vec3 step = Normalized(movement.TargetPosition) * movement.Magnitude * Time::Delta();
        // The smaller value is the longer drop: at a gravity of -9.81 and a frame of 0.02 s,
        // -0.196 gives way to -1. No falling speed is kept from frame to frame.
        const Vec3 fall = glm::min(Physics::Gravity() * Time::Delta(), kDown);
        player.Get<CharacterControllerRef>().instance->Move(step + fall);
    }
};
KR_SYSTEM(ApplyMovementSystem);

/// Carries an agent across a navigation link in an arc.
class OffMeshLinkMovementSystem final : public GameSystem {
    Filter<With<NavMeshAgentRef, OffMeshLinkMovement>> _jumpers{*this};

    void Tick() override {
        for (Entity jumper : _jumpers) {
            auto& jump = jumper.Get<OffMeshLinkMovement>();
            NavMeshAgent& agent = AgentOf(jumper);
            // A jump under way no longer depends on the agent's link state, and its first step
            // comes in the tick after take-off.
            if (jump.IsJumping) {
                Fly(jumper, jump);
            } else if (agent.IsOnLink()) {
                TakeOff(jump, agent, PositionOf(jumper));
            }
        }
    }

    static void TakeOff(OffMeshLinkMovement& jump, NavMeshAgent& agent, Vec3 position) {
        jump.StartPosition = position;
        jump.TargetPosition = agent.LinkEnd() + kUp * agent.BaseOffset();
        jump.JumpProgression = 0;
        jump.IsJumping = true;
        agent.Stop();
    }

    static void Fly(Entity jumper, OffMeshLinkMovement& jump) {
        // A duration of zero or less completes the jump in one step instead of dividing by it.
        jump.JumpProgression += jump.JumpDuration > 0 ? Time::Delta() / jump.JumpDuration : 1;
        const float part = jump.JumpProgression;
        if (part >= 1) return Land(jump, AgentOf(jumper));

        // This parabola is zero at both ends and reaches JumpHeight halfway: a part of 0.25 gives
        // 0.75 of it, and 0.5 gives all of it.
        const float height = 4 * jump.JumpHeight * (part - part * part);
        ObjectOf(jumper).SetPosition(Lerp(jump.StartPosition, jump.TargetPosition, part) + kUp * height);
    }

    static void Land(OffMeshLinkMovement& jump, NavMeshAgent& agent) {
        // The agent may have been disabled in mid-flight. Its link is then left alone, but the
        // jump still ends, so that a later link can start a new one.
        if (agent.IsEnabled()) {
            agent.CompleteLink();
            agent.Resume();
        }
        jump.IsJumping = false;
    }
};
KR_SYSTEM(OffMeshLinkMovementSystem);

/// Lets an agent move its character, or only follow it. A request waits for as long as its character is missing.
class ControlAgentPositionUpdatingSystem final : public GameSystem {
    Filter<With<UpdateAgentPositionStateRequest>, Without<ActionDelayTimer>> _requests{*this};

    void Tick() override {
        for (Entity request : _requests) {
            const auto character = TargetOf<UpdateAgentPositionStateRequest>(request);
            if (!character || !character->Has<NavMeshAgentRef>()) continue;

            const bool leads = request.Get<UpdateAgentPositionStateRequest>().State;
            // The agent is first brought to where the character stands, so that it takes over from
            // there and not from a place of its own.
            if (leads) AgentOf(*character).Warp(PositionOf(*character));
            AgentOf(*character).SetUpdatePosition(leads);
            request.Delete<UpdateAgentPositionStateRequest>();
        }
    }
};
KR_SYSTEM(ControlAgentPositionUpdatingSystem);

}  // namespace game
