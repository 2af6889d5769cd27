#pragma once

#include <vector>

#include "engine/animation/weight.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Rig;

/// Turns the joint that it sits on, over the animated pose, when a Rig above it runs.
class RigConstraint : public Component {
public:
    float Weight() const { return _weight; }
    /// Clamped to 0..1.
    void SetWeight(float weight) { _weight = ClampWeight(weight); }

private:
    friend class Rig;

    /// `weight` is its own times the rig's.
    virtual void Apply(Rig& rig, float weight) = 0;

    float _weight = 1;
    KR_FIELDS(_weight);
};

/// Turns its joint so that the forward ray of the aimer passes through the target.
class AimConstraint final : public RigConstraint {
public:
    /// Euler degrees, added to the aim.
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }
    Ref<SceneObject> Target() const { return _target; }

private:
    void Apply(Rig& rig, float weight) override;

    Ref<SceneObject> _target;
    Ref<SceneObject> _aimer;  ///< A descendant such as the hand that holds a weapon; else the joint itself.
    Vec3 _offset = kZero;
    KR_DERIVED_FIELDS(RigConstraint, Optional(_target), Optional(_aimer), _offset);
};

/// Turns its joint by an offset, from the rotation of a source or else from its own.
class RotationConstraint final : public RigConstraint {
public:
    /// Euler degrees.
    Vec3 Offset() const { return _offset; }
    void SetOffset(Vec3 offset) { _offset = offset; }

private:
    void Apply(Rig& rig, float weight) override;

    Ref<SceneObject> _source;
    Vec3 _offset = kZero;
    KR_DERIVED_FIELDS(RigConstraint, Optional(_source), _offset);
};

/// Sits on a shoulder, and bends the arm so that its tip comes as near to the target as it can.
class TwoBoneConstraint final : public RigConstraint {
    void Apply(Rig& rig, float weight) override;

    Ref<SceneObject> _middle;
    Ref<SceneObject> _tip;
    Ref<SceneObject> _target;
    Ref<SceneObject> _hint;  ///< The middle joint bends towards it; without one, the way that it is bent already.
    KR_DERIVED_FIELDS(RigConstraint, _middle, _tip, _target, Optional(_hint));
};

/// Applies the constraints on its object and below it, parents first, after the clips have played.
/// Disabling it is its switch. What it turns is turned back before the next frame's clips, so nothing piles up.
class Rig final : public Component {
public:
    float Weight() const { return _weight; }
    /// Clamped to 0..1.
    void SetWeight(float weight) { _weight = ClampWeight(weight); }

    /// For constraints: turns a joint by the part `weight` of a turn in world space.
    void Turn(SceneObject& joint, Quat turn, float weight);

private:
    friend class Animation;

    struct Turned {
        Ref<SceneObject> joint;
        Quat before;
        Quat after;
    };

    void OnWake() override { _constraints = GetObject().GetComponentsInChildren<RigConstraint>(Inactive::Include); }
    void OnEnable() override;
    void OnDisable() override { TurnBack(); }

    void Apply();
    void TurnBack();

    float _weight = 1;
    KR_FIELDS(_weight);

    std::vector<Ref<RigConstraint>> _constraints;
    std::vector<Turned> _turned;
    bool _isListed = false;
};

}  // namespace engine
