/*
 * Derives two animator values, one for forward and one for sideways motion, from the change in
 * position and rotation between ticks. The last pose and the smoothed values are kept in Movement,
 * so each tick continues from the one before. Both values have to be computed before the new pose
 * is stored, or the difference would be zero.
 */
#include "engine/animation/animator.h"
#include "game/ids/animator_hash_strings.h"
#include "game/model/battle/death.h"
#include "game/model/movement/movement.h"
#include "game/model/objects/engine_refs.h"
#include "game/model/objects/visibility.h"
#include "game/model/parameters/parameters.h"
#include "game/systems/game_system.h"
#include "game/systems/movement/movement_systems.h"

namespace game {

/// Tells the animator how a character has really moved since the last frame, whatever moved it.
class CharacterMovementAnimationSystem final : public GameSystem {
    static constexpr float kUsualTurnRate = 10;
    // At 50 frames a second, anything slower than 0.5 metres a second counts as standing.
    static constexpr float kLeastStep = 0.01f;    // metres a frame
    static constexpr float kLeastTurn = 0.1f;     // degrees a frame
    static constexpr float kBackwardCone = 0.5f;  // the cosine of its half angle

    Filter<With<AnimatorRef, Movement, IsVisible, MoveSpeed, Spawned, Init>, Without<Die>> _characters{*this};

    void Tick() override {
        for (auto [character, movement, speed, animator] : _characters.Each<Movement, MoveSpeed, AnimatorRef>()) {
            const SceneObject& body = ObjectOf(character);
            const auto* look = character.TryGet<LookAtDirection>();
            const float turnRate = look ? look->AccelerationRotation : kUsualTurnRate;

            // A character out of view is not followed here, so its first step back in view spans
            // the whole gap; the clamp bounds what that can do.
            movement.StraightSmooth = Clamp(Straight(movement, body, speed.value), -1.0f, 1.0f);
            movement.SideSmooth = Clamp(Side(movement, body, turnRate), -1.0f, 1.0f);
            movement.PreviousPosition = body.Position();
            movement.PreviousRotation = body.Rotation();

            animator.instance->SetFloat(AnimatorHashStrings::MoveSpeed, movement.StraightSmooth);
            animator.instance->SetFloat(AnimatorHashStrings::SideDirection, movement.SideSmooth);
        }
    }

    /// The share of its top speed; negative when it backs away.
    static float Straight(const Movement& movement, const SceneObject& body, float topSpeed) {
        const Vec3 trail = movement.PreviousPosition - body.Position();
        const float distance = Length(Flat(trail));
        const bool walks = distance > kLeastStep && Time::Delta() != 0 && topSpeed != 0;
        // A step of 0.05 metres in 0.02 seconds is 2.5 metres a second, a share of 0.5 for a top
        // speed of 5. The conditions in walks keep both divisors from being zero.
        const float share = walks ? distance / Time::Delta() / topSpeed : 0;
        // The trail points from the new place to the old one, so a trail within 60 degrees of
        // forward means a step backwards.
        const bool backs = Dot(Normalized(trail), body.Forward()) > kBackwardCone;
        return Lerp(movement.StraightSmooth, backs ? -share : share, topSpeed * Time::Delta());
    }

    /// A step to either side is positive. Only a turn on the spot has a sign.
    static float Side(const Movement& movement, const SceneObject& body, float turnRate) {
        const float across = Dot(Normalized(movement.PreviousPosition - body.Position()), body.Right());
        if (across > 0) return Lerp(movement.SideSmooth, across, turnRate * Time::SmoothDelta());
        if (across < 0) return Lerp(movement.SideSmooth, -across, turnRate * Time::Delta());

        // DeltaAngle makes the angle signed and takes the short way round: 350 degrees become -10.
        const float turn = DeltaAngle(0, ToEuler(body.Rotation() * Inverse(movement.PreviousRotation)).y);
        const bool turns = std::abs(turn) >= kLeastTurn && turnRate != 0;
        // A turn of 5 degrees at a rate of 10 aims at 0.5.
        return Lerp(movement.SideSmooth, turns ? turn / turnRate : 0, turnRate * Time::Delta());
    }
};
KR_SYSTEM(CharacterMovementAnimationSystem);

}  // namespace game
