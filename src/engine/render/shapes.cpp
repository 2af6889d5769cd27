/*
 * Turns the description of a model part into triangles with normals. Boxes, planes, wedges and
 * extrusions are built directly; round shapes first become a profile, a list of rings that Revolve
 * joins into a skin about Y. The builders add points with their normals and then connect them by
 * index through AddFace, which takes the winding from those normals, so a wrong normal also turns
 * its face inside out. Taper and Faceted come last and work on the finished mesh.
 */
#include "engine/render/shapes.h"

#include <span>

#include "engine/core/list.h"

namespace engine {
namespace {

using Index = std::uint32_t;

Index AddPoint(Surface& surface, Vec3 position, Vec3 normal) {
    surface.points.push_back({position, normal});
    return static_cast<Index>(surface.points.size() - 1);
}

/// Zero for a triangle without area.
Vec3 FaceNormal(const Surface& surface, Index a, Index b, Index c) {
    const Vec3 origin = surface.points[a].position;
    const Vec3 normal = Cross(surface.points[b].position - origin, surface.points[c].position - origin);
    return SqrLength(normal) > 1e-16f ? glm::normalize(normal) : kZero;
}

/// A convex face, in either direction: it is wound to agree with its points' normals.
void AddFace(Surface& surface, std::initializer_list<Index> corners) {
    const Index* corner = corners.begin();
    // A fan from the first corner: corners 0, 1, 2, 3 give 0, 1, 2 and 0, 2, 3. Where two corners
    // coincide, as at the tip of a cone, one triangle has no area and is left out while the other
    // stays.
    for (std::size_t i = 2; i < corners.size(); ++i) {
        Index a = corner[0], b = corner[i - 1], c = corner[i];
        const Vec3 normal = FaceNormal(surface, a, b, c);
        if (normal == kZero) continue;
        const Vec3 outwards = surface.points[a].normal + surface.points[b].normal + surface.points[c].normal;
        if (Dot(normal, outwards) < 0) std::swap(b, c);
        surface.indices.insert(surface.indices.end(), {a, b, c});
    }
}

/// Each side keeps its own normal up to its rim, so the strips between the sides are shaded as if they were round.
Surface Box(Vec3 size, float bevel) {
    const Vec3 half = size * 0.5f;
    // A larger bevel would push opposite rims past each other: a box of 2 by 1 by 4 gets at most
    // 0.5.
    bevel = Clamp(bevel, 0.0f, std::min({half.x, half.y, half.z}));

    // A corner has one bit for each axis, and one point on each of its three sides.
    Surface box;
    const auto point = [](int corner, int axis) { return static_cast<Index>(corner * 3 + axis); };
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 sign(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        // The order of the axes must match `point`, which finds corner 5 on axis 1 at index 16. A
        // point draws back by the bevel on the two other axes: with half sizes of 1 and a bevel of
        // 0.1, the right side gets one at (1, 0.9, 0.9).
        for (const Vec3& axis : {kRight, kUp, kForward})
            AddPoint(box, sign * (half - (kOne - axis) * bevel), sign * axis);
        AddFace(box, {point(corner, 0), point(corner, 1), point(corner, 2)});
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int second = (axis + 1) % 3, third = (axis + 2) % 3;
        const int along = 1 << axis, u = 1 << second, v = 1 << third;
        for (const int side : {0, along}) {
            AddFace(box, {point(side, axis), point(side | u, axis), point(side | u | v, axis), point(side | v, axis)});
        }
        for (const int edge : {0, u, v, u | v}) {
            AddFace(box,
                    {point(edge, second), point(edge | along, second), point(edge | along, third), point(edge, third)});
        }
    }
    return box;
}

Surface Plane(Vec3 size) {
    Surface plane;
    for (const Vec3& corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        AddPoint(plane, corner * size * 0.5f, kUp);
    }
    AddFace(plane, {0, 1, 2, 3});
    return plane;
}

// Round shapes

/// A circle about Y. Both vectors are (distance from the axis, height).
struct Ring {
    Vec2 position;
    Vec2 normal;
};
using Profile = std::vector<Ring>;

/// Points to the right of the way from one point to the other.
Vec2 EdgeNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

/// Gentle bends are shaded smoothly and sharp ones stay edges.
Profile ProfileThrough(std::span<const Vec2> points) {
    constexpr float kSharpestSmoothBend = 40;  // degrees
    Profile profile;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 normal = EdgeNormal(points[i - 1], points[i]);
        // The last ring still has the previous edge's own normal here. A gentle bend gives it the
        // mean of both; a sharp one adds a second ring at the same place, and the strip between
        // the two has no area, so AddFace drops it.
        if (!profile.empty() && Angle(profile.back().normal, normal) < kSharpestSmoothBend) {
            profile.back().normal = Normalized(profile.back().normal + normal);
        } else {
            profile.push_back({points[i - 1], normal});
        }
        profile.push_back({points[i], normal});
    }
    return profile;
}

/// Angles are in degrees, upwards from the horizontal.
void AddArc(Profile& profile, Vec2 center, Vec2 radii, float from, float to, int steps) {
    for (int step = 0; step <= steps; ++step) {
        const float degrees = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        // The cosine of 90 degrees is not exactly zero in floating point. Without the special case
        // a pole would be a tiny ring and not a point.
        const Vec2 direction(std::abs(degrees) == 90 ? 0 : std::cos(degrees * kDegToRad),
                             std::sin(degrees * kDegToRad));
        // The normal of an ellipse uses the swapped radii: with radii of 2 and 1, at 45 degrees
        // the point is (1.41, 0.71) from the center but the normal is (0.45, 0.89).
        profile.push_back({center + direction * radii, Normalized(direction * Vec2(radii.y, radii.x))});
    }
}

Profile CylinderProfile(float radius, float top, float bevel) {
    bevel = Clamp(bevel, 0.0f, std::min(radius, top));
    const Vec2 down(0, -1), out(1, 0), up(0, 1);
    return {{{0, -top}, down},
            {{radius - bevel, -top}, down},
            {{radius, bevel - top}, out},
            {{radius, top - bevel}, out},
            {{radius - bevel, top}, up},
            {{0, top}, up}};
}

/// For a shape that is as deep as it is wide.
Profile ProfileOf(const ModelPart& part) {
    const float radius = part.size.x * 0.5f, top = part.size.y * 0.5f;
    const float cap = std::min(radius, top), hole = radius * Clamp01(part.hole);
    const int quarter = std::max(2, (part.sides + 2) / 4);
    Profile profile;
    switch (part.shape) {
        case PartShape::Sphere: AddArc(profile, {}, {radius, top}, -90, 90, std::max(3, part.sides * 3 / 5)); break;
        // The base's last ring and the arc's first one share a place but not a normal, which keeps
        // the rim sharp. The arc starts at the base, so it has to climb the full height, 2 * top.
        case PartShape::Dome:
            profile = ProfileThrough({{{0, -top}, {radius, -top}}});
            AddArc(profile, {0, -top}, {radius, 2 * top}, 0, 90, quarter);
            break;
        case PartShape::Capsule:
            AddArc(profile, {0, cap - top}, {radius, cap}, -90, 0, quarter);
            AddArc(profile, {0, top - cap}, {radius, cap}, 0, 90, quarter);
            break;
        // The middle of the tube is drawn in by its half width, so that the outside ends at the
        // radius: for a radius of 1 and a top of 0.25 the tube spans 0.5 to 1.
        case PartShape::Torus: AddArc(profile, {radius - cap, 0}, {cap, top}, -180, 180, 6); break;
        case PartShape::Cone: return ProfileThrough({{{0, -top}, {radius, -top}, {0, top}}});
        case PartShape::Tube:
            return ProfileThrough({{{hole, -top}, {radius, -top}, {radius, top}, {hole, top}, {hole, -top}}});
        case PartShape::Lathe: {
            std::vector<Vec2> points = part.points;
            for (Vec2& point : points) point *= Vec2(part.size);
            return ProfileThrough(points);
        }
        default: return CylinderProfile(radius, top, part.bevel);
    }
    return profile;
}

/// `depth` is the size along Z as a fraction of that along X. A flat side, not an edge, faces forward.
Surface Revolve(const Profile& profile, int sides, float depth) {
    Surface surface;
    for (const auto& [position, normal] : profile) {
        for (int side = 0; side < sides; ++side) {
            const float angle = 2 * kPi * (static_cast<float>(side) + 0.5f) / static_cast<float>(sides);
            const float x = std::sin(angle), z = std::cos(angle);
            // Squashing a shape along Z divides the z of its normals by `depth`. Multiplying x and
            // y instead gives the same direction without a division, which matters for a depth of
            // 0.
            AddPoint(surface, {position.x * x, position.y, position.x * z * depth},
                     Normalized(Vec3(normal.x * x * depth, normal.y * depth, normal.x * z)));
        }
    }
    const auto point = [sides](int ring, int side) { return static_cast<Index>(ring * sides + side % sides); };
    for (int ring = 1; ring < Count(profile); ++ring) {
        for (int side = 0; side < sides; ++side) {
            AddFace(surface,
                    {point(ring - 1, side), point(ring - 1, side + 1), point(ring, side + 1), point(ring, side)});
        }
    }
    return surface;
}

// Outlines

/// Positive when the way through the three points bends counter-clockwise.
float Bend(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// Sums twice the signed area of a fan from the first point; where the outline is hollow, triangles
// count negatively and correct the sum. Triangulate and the outward normals of Extrude's walls
// rely on this direction.
void MakeCounterClockwise(std::vector<Vec2>& outline) {
    float area = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) area += Bend(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
}

/// Cuts off one corner after another that holds no other point. What is left of a tangled outline stays open.
std::vector<std::array<Vec2, 3>> Triangulate(std::vector<Vec2> outline) {
    std::vector<std::array<Vec2, 3>> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size(); ++i) {
        const std::size_t count = outline.size();
        const Vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
        const auto isInside = [&](Vec2 p) {
            return p != a && p != b && p != c && Bend(a, b, p) >= 0 && Bend(b, c, p) >= 0 && Bend(c, a, p) >= 0;
        };
        if (Bend(a, b, c) < 0 || std::ranges::any_of(outline, isInside)) continue;
        triangles.push_back({a, b, c});
        outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(i));
        // The loop's increment wraps this round to 0. The search starts again because a cut
        // changes the corners beside it, so one that was refused may now pass. A whole round
        // without a cut ends the loop.
        i = static_cast<std::size_t>(-1);
    }
    return triangles;
}

Surface Extrude(std::vector<Vec2> outline, Vec3 size) {
    for (Vec2& point : outline) point *= Vec2(size);
    MakeCounterClockwise(outline);
    Surface surface;
    const auto add = [&](Vec2 point, float side, Vec3 normal) {
        return AddPoint(surface, {point, side * size.z * 0.5f}, normal);
    };
    for (const auto& [a, b, c] : Triangulate(outline)) {
        for (const Vec3& normal : {kBack, kForward}) {
            AddFace(surface, {add(a, normal.z, normal), add(b, normal.z, normal), add(c, normal.z, normal)});
        }
    }
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 from = outline[i], to = outline[(i + 1) % outline.size()];
        const Vec3 normal(EdgeNormal(from, to), 0);
        AddFace(surface, {add(from, -1, normal), add(to, -1, normal), add(to, 1, normal), add(from, 1, normal)});
    }
    return surface;
}

// The triangle is extruded with the part's depth as its width, then given a quarter turn about Y,
// so that the slope rises towards forward. A turn, unlike a mirroring, keeps the winding valid.
Surface Wedge(Vec3 size) {
    Surface wedge = Extrude({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}, {size.z, size.y, size.x});
    const auto turn = [](Vec3 v) { return Vec3(-v.z, v.y, v.x); };
    for (auto& [position, normal] : wedge.points) position = turn(position), normal = turn(normal);
    return wedge;
}

Surface PlainSurfaceOf(const ModelPart& part) {
    switch (part.shape) {
        case PartShape::Box: return Box(part.size, part.bevel);
        case PartShape::Plane: return Plane(part.size);
        case PartShape::Wedge: return Wedge(part.size);
        case PartShape::Extrusion: return Extrude(part.points, part.size);
        default: return Revolve(ProfileOf(part), part.sides, part.size.x > 0 ? part.size.z / part.size.x : 1);
    }
}

// The factor runs from 1 at the bottom to `top` at the top: for 0.5 and a height of 2 the slope is
// -0.25, which ends at 1 - 0.25 * 2 = 0.5. Its lower limit keeps the division finite when the top
// shrinks to nothing. The height must not be zero.
void Taper(Surface& surface, Vec2 top, float height) {
    const Vec3 slope = Vec3(top.x - 1, 0, top.y - 1) / height;
    for (auto& [position, normal] : surface.points) {
        const Vec3 factor = glm::max(kOne + slope * (position.y + height * 0.5f), Vec3(1e-3f));
        normal /= factor;
        // Tilts the normal with the slanting wall: where the factor is 1, (1, 0, 0) at x = 1 with
        // a slope of -0.25 gains 0.25 upwards. This needs the position from before the scaling,
        // which therefore comes last.
        normal = Normalized(WithY(normal, normal.y - Dot(normal, slope * position)));
        position *= factor;
    }
}

Surface Faceted(const Surface& smooth) {
    Surface faceted;
    for (std::size_t i = 0; i < smooth.indices.size(); ++i) {
        // The first index of the triangle that holds index i, so 6 for 7. Each corner gets a point
        // of its own, since a shared one could carry only one face's normal.
        const Index* corners = &smooth.indices[i - i % 3];
        AddPoint(faceted, smooth.points[smooth.indices[i]].position,
                 FaceNormal(smooth, corners[0], corners[1], corners[2]));
        faceted.indices.push_back(static_cast<Index>(i));
    }
    return faceted;
}

}  // namespace

Surface SurfaceOf(const ModelPart& part) {
    Surface surface = PlainSurfaceOf(part);
    // Comes before the faceting, whose flat normals must be taken from the final shape.
    if (part.taper != Vec2(1) && part.size.y > 0) Taper(surface, part.taper, part.size.y);
    return part.faceted ? Faceted(surface) : surface;
}

}  // namespace engine
