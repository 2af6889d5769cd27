#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/math/rotation.h"

namespace engine {

/// Each fills the box of a part's `size`, centred on its position, and the round ones stand along Y.
/// - Dome: the upper half of a sphere. Wedge: a ramp that rises towards +Z. Plane: only a top face.
/// - Torus: a ring as thick as it is high. Tube: a cylinder with a hole.
/// - Extrusion: the outline `points` (x, y), pulled along Z. Lathe: the profile `points` (radius, y), from the bottom
///   up, turned about Y. The size multiplies the points of both.
KR_ENUM(PartShape, Box, Sphere, Dome, Cylinder, Cone, Capsule, Wedge, Torus, Tube, Plane, Extrusion, Lathe);

KR_ENUM(MirrorAxis, None, X, Y, Z, XZ);

/// Copies of a part. Each is the one before, turned about the origin of the group and then moved.
struct PartRepeat {
    int count = 1;
    Vec3 step;
    Quat turn = kIdentity;
    KR_FIELDS(count, step, turn);
};

/// One shape of a model or, when it has `parts`, a group of them.
struct ModelPart {
    PartShape shape = PartShape::Box;
    Vec3 size = kOne;
    Vec3 position;
    Quat rotation = kIdentity;
    Vec3 scale = kOne;  ///< Unlike the size, it stretches bevels and applies to groups.

    float bevel = 0;       ///< Rounds the edges of a box or a cylinder, by this many units.
    Vec2 taper{1, 1};      ///< The width and depth of the top, as fractions of the bottom's.
    float hole = 0.6f;     ///< A tube's, as a fraction of its width.
    int sides = 10;        ///< Of a round shape.
    bool faceted = false;  ///< Shows the sides of a round shape instead of shading across them.
    std::vector<Vec2> points;

    // A group hands these on to those of its parts that leave them out.
    std::optional<Color> color;
    std::optional<float> glow;    ///< From 0 to 1, where it keeps its colour in any light.
    std::optional<int> material;  ///< The slot in the renderer's materials.
    /// The object that it follows, among the renderer's descendants. Its position counts from that object.
    std::optional<std::string> joint;

    /// Adds a mirror image, whose joint has left and right exchanged: "ArmL" and "ArmR", "LeftArm" and "RightArm".
    MirrorAxis mirror = MirrorAxis::None;
    PartRepeat repeat;
    std::vector<ModelPart> parts;

    KR_FIELDS(shape, size, position, rotation, scale, bevel, taper, hole, sides, faceted, points, color, glow, material,
              joint, mirror, repeat, parts);

    void OnLoaded(const Json& source) const;
};

}  // namespace engine
