#pragma once

#include <span>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

/// An agent or a round obstacle during one frame, as the others see it.
struct CrowdMember {
    Vec3 position;
    float radius = 0;
    bool isPushable = false;
    Vec3 velocity;
    Vec3 wanted;        ///< Its velocity if it were alone.
    float wayLeft = 0;  ///< Of two that walk, the one with less has the right of way.

    // What the others do to it.
    Vec3 swerve;  ///< Added to the wanted velocity.
    Vec3 push;    ///< Out of those that it overlaps.

    /// The wanted velocity, bent round the others.
    Vec3 Steered() const { return ClampLength(wanted + swerve, Length(wanted)); }
};

/// Works out how the members of a crowd keep out of each other's way.
class Avoidance {
public:
    void Resolve(std::span<CrowdMember> members);

private:
    struct Span {
        float start;  ///< Along X.
        float end;
        float z;  ///< So that those far apart along Z are passed over without reading the members.
        float radius;
        int member;
        bool stays;  ///< It only pushes and is pushed: it is not pushable or wants no velocity.
    };

    std::vector<Span> _spans;
};

}  // namespace engine
