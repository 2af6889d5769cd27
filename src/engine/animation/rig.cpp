#include "engine/animation/rig.h"

#include "engine/animation/animation.h"

namespace engine {
namespace {

/// The point of a ray that is `distance` from the origin. For a target too near to aim at, a point somewhat further.
Vec3 PointOfRayAt(Vec3 start, Vec3 direction, float distance) {
    const float ahead = Dot(start, direction);
    const float asideSquared = SqrLength(start) - ahead * ahead;
    const float along = std::sqrt(std::max(0.0f, distance * distance - asideSquared)) - ahead;
    return start + direction * std::max(along, Length(start));
}

/// Where the middle joint of a limb must be, seen from its root, for the tip to come nearest to `goal`.
Vec3 MiddleFor(Vec3 goal, float upper, float lower, Vec3 bendTowards) {
    const Vec3 direction = Normalized(goal);
    const float reach = Clamp(Length(goal), std::max(std::abs(upper - lower), kTinyLength), upper + lower);
    const float along = (upper * upper - lower * lower + reach * reach) / (2 * reach);
    const Vec3 side = Normalized(ProjectOnPlane(bendTowards, direction));
    const float aside = std::sqrt(std::max(0.0f, upper * upper - along * along));
    return direction * along + (IsZero(side) ? -Perpendicular(direction) : side) * aside;
}

}  // namespace

void AimConstraint::Apply(Rig& rig, float weight) {
    if (!_target) return;
    SceneObject& joint = GetObject();
    const SceneObject& aimer = _aimer ? *_aimer : joint;
    const Vec3 goal = _target->Position() - joint.Position();
    const Vec3 aimedAt = PointOfRayAt(aimer.Position() - joint.Position(), aimer.Forward(), Length(goal));
    Quat turn = FromToRotation(aimedAt, goal);
    if (!IsZero(_offset)) turn = turn * aimer.Rotation() * FromEuler(_offset) * Inverse(aimer.Rotation());
    rig.Turn(joint, turn, weight);
}

void RotationConstraint::Apply(Rig& rig, float weight) {
    const Quat own = GetObject().Rotation();
    rig.Turn(GetObject(), (_source ? _source->Rotation() : own) * FromEuler(_offset) * Inverse(own), weight);
}

void TwoBoneConstraint::Apply(Rig& rig, float weight) {
    if (!_middle || !_tip || !_target) return;
    const Vec3 root = GetObject().Position();
    const Vec3 upper = _middle->Position() - root;
    const Vec3 lower = _tip->Position() - _middle->Position();
    const Vec3 goal = _target->Position() - root;
    if (IsZero(upper) || IsZero(lower) || IsZero(goal)) return;
    const Vec3 middle = MiddleFor(goal, Length(upper), Length(lower), _hint ? _hint->Position() - root : upper);
    const Quat upperTurn = FromToRotation(upper, middle);
    // The lower bone turns first, while the upper one is still where the turn was worked out for.
    rig.Turn(*_middle, FromToRotation(lower, Inverse(upperTurn) * (goal - middle)), weight);
    rig.Turn(GetObject(), upperTurn, weight);
}

void Rig::OnEnable() { Animation::Get().Add(*this); }

void Rig::Apply() {
    for (const Ref<RigConstraint> constraint : _constraints) {
        const float weight = constraint && constraint->IsRunning() ? _weight * constraint->Weight() : 0;
        if (weight >= kLeastWeight) constraint->Apply(*this, weight);
    }
}

void Rig::Turn(SceneObject& joint, Quat turn, float weight) {
    const Quat before = joint.LocalRotation();
    joint.SetRotation((weight < 1 ? Lerp(kIdentity, turn, weight) : turn) * joint.Rotation());
    _turned.push_back({joint, before, joint.LocalRotation()});
}

/// A joint that somebody else has turned since is theirs.
void Rig::TurnBack() {
    for (auto last = _turned.rbegin(); last != _turned.rend(); ++last) {
        const auto& [joint, before, after] = *last;
        if (joint && joint->LocalRotation() == after) joint->SetLocalRotation(before);
    }
    _turned.clear();
}

}  // namespace engine
