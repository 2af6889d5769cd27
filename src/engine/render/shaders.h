/*
 * Holds GLSL in pieces to be joined before compiling: kPose, kLight and kFill have no main and go
 * in front of the stages that call them. Model stages fetch an instance's data from `rows`, where
 * the first four rows are for the material and each joint takes three more. An instance with one
 * joint thus takes 7 rows, and 146 such instances fit into 1024. Marks have vertex inputs of their
 * own and do without kPose.
 */
#pragma once

#include <string_view>

/// The world's shaders. They must be fast on a software rasteriser, so light is worked out per vertex.
namespace engine::shaders {

/// How much of a pixel the fill has reached. `p` runs from -1 to 1, and `path` is a FillPath.
inline constexpr std::string_view kFill = R"(
float Filled(vec3 p, float path, float amount) {
    float along = path < 3.5 ? 0.5 + 0.5 * (path < 1.5 ? p.x : path < 2.5 ? p.y : p.z)
                : path < 4.5 ? 0.5 + atan(-p.x, -p.z) / 6.2831853
                             : length(p.xz);
    float edge = clamp((amount - along) / clamp(fwidth(along), 0.0001, 0.03) + 0.5, 0.0, 1.0);
    return path < 0.5 || amount >= 1.0 ? 1.0 : amount <= 0.0 ? 0.0 : edge;
}
)";

/// Places a model's vertex. An instance's rows are those of DrawQueue.
inline constexpr std::string_view kPose = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec3 swell;
layout(location = 3) in vec4 color;
layout(location = 4) in float joint;

layout(std140) uniform Instances { vec4 rows[1024]; };
uniform int rowsPerInstance;
uniform mat4 viewProjection;

vec4 MaterialRow(int row) { return rows[gl_InstanceID * rowsPerInstance + row]; }

mat3x4 JointRows() {
    int first = 4 + 3 * int(joint);
    return mat3x4(MaterialRow(first), MaterialRow(first + 1), MaterialRow(first + 2));
}

vec3 WorldNormal(mat3x4 pose, vec3 direction) {
    vec3 scaleSquared = pose[0].xyz * pose[0].xyz + pose[1].xyz * pose[1].xyz + pose[2].xyz * pose[2].xyz;
    vec3 turned = vec4(direction / (scaleSquared + 1e-8), 0.0) * pose;
    return turned * inversesqrt(dot(turned, turned) + 1e-12);
}
)";

/// A vertex's colour in shadow, and what the sun adds to it.
inline constexpr std::string_view kLight = R"(
uniform vec3 toSun, sunColor, skyColor, groundColor, eye;

void Light(vec3 world, vec3 n, out vec3 shade, out vec3 sunlight) {
    vec4 tint = MaterialRow(0), emission = MaterialRow(1);
    vec3 own = mix(vec3(dot(color.rgb, vec3(0.3, 0.55, 0.15))), color.rgb, tint.a) * tint.rgb;
    float glow = max(color.a, emission.a);

    float upright = 1.0 - abs(n.y);
    float nearGround = 1.0 - 0.16 * upright * (1.0 - clamp(world.y * 0.3, 0.0, 1.0));
    vec3 ambient = mix(groundColor, skyColor, 0.5 + 0.5 * n.y) * nearGround;
    float grazing = 1.0 - clamp(dot(n, normalize(eye - world)), 0.0, 1.0);
    vec3 sheen = skyColor * (0.12 * upright * grazing * grazing);

    shade = mix(own * ambient + sheen, own, glow) + emission.rgb;
    sunlight = own * sunColor * (max(dot(n, toSun), 0.0) * (1.0 - glow));
}
)";

// A vec4 times a mat3x4 is three dot products, one for each row of the joint's transform. The 1 in
// w brings in the translation; WorldNormal passes 0 to leave it out.
inline constexpr std::string_view kCasterVertex = R"(
void main() { gl_Position = viewProjection * vec4(vec4(position, 1.0) * JointRows(), 1.0); }
)";

inline constexpr std::string_view kCasterFragment = "void main() {}";

// `inShadowMap` is used without a division by w, so `toShadowMap` must be free of perspective and
// end in the range 0 to 1. With the sun overhead and a texel of 0.05, flat ground is looked up
// 0.13 higher.
inline constexpr std::string_view kSolidVertex = R"(
uniform mat4 toShadowMap;
uniform float shadowTexel;
out vec3 shade, sunlight, inShadowMap;

void main() {
    mat3x4 pose = JointRows();
    vec3 world = vec4(position, 1.0) * pose, n = WorldNormal(pose, normal);
    Light(world, n, shade, sunlight);
    // Looking a little way off the surface keeps it from shadowing itself.
    inShadowMap = (toShadowMap * vec4(world + (1.4 * n + 1.2 * toSun) * shadowTexel, 1.0)).xyz;
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// The look-up compares depths and returns the lit share from 0 to 1, which weakens the sunlight
// only.
inline constexpr std::string_view kShadowedFragment = R"(
uniform highp sampler2DShadow shadowMap;
in vec3 shade, sunlight, inShadowMap;
out vec4 pixel;

// The map is filtered, so one look-up weighs the four nearest of its pixels.
void main() { pixel = vec4(shade + sunlight * texture(shadowMap, inShadowMap), 1.0); }
)";

// Also fits kOutlineVertex, which passes its colour as shade and no sunlight.
inline constexpr std::string_view kUnshadowedFragment = R"(
in vec3 shade, sunlight;
out vec4 pixel;

void main() { pixel = vec4(shade + sunlight, 1.0); }
)";

// Row 0 holds the line's colour and, in alpha, its width. At width 0.02 a vertex is pushed back by
// 0.32 at most; from height 0.3, seen from straight above, it stops after 0.2, at height 0.1.
inline constexpr std::string_view kOutlineVertex = R"(
uniform vec3 eye;
out vec3 shade, sunlight;

void main() {
    mat3x4 pose = JointRows();
    vec4 outline = MaterialRow(0);
    shade = outline.rgb;
    sunlight = vec3(0.0);
    vec3 world = vec4(position, 1.0) * pose + WorldNormal(pose, swell) * outline.a;
    // Pushed back, though not into the ground, so that no line runs between the model's own parts.
    vec3 away = normalize(world - eye);
    world += away * min(16.0 * outline.a, max(world.y - 0.1, 0.0) / max(-away.y, 0.001));
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// Row 2 holds a factor for the colour, the alpha, and the fill's path and amount; row 3 is the
// colour of the empty part. The lower limit on the extents avoids dividing by zero for a flat
// section.
inline constexpr std::string_view kTranslucentVertex = R"(
uniform vec3 sectionCenter, sectionExtents;
out vec4 full;
out vec3 inSection;
flat out vec4 empty;
flat out vec2 fill;

void main() {
    mat3x4 pose = JointRows();
    vec3 world = vec4(position, 1.0) * pose, shade, sunlight;
    Light(world, WorldNormal(pose, normal), shade, sunlight);
    vec4 cover = MaterialRow(2);
    full = vec4((shade + sunlight) * cover.x, cover.y);
    fill = cover.zw;
    empty = MaterialRow(3);
    inSection = (position - sectionCenter) / max(sectionExtents, 0.0001);
    gl_Position = viewProjection * vec4(world, 1.0);
}
)";

// On path 1, a point at x -0.5 lies 0.25 along, so an amount of 0.3 has filled it. Path 0 is full
// throughout.
inline constexpr std::string_view kTranslucentFragment = R"(
in vec4 full;
in vec3 inSection;
flat in vec4 empty;
flat in vec2 fill;
out vec4 pixel;

void main() { pixel = mix(empty, full, Filled(inSection, fill.x, fill.y)); }
)";

inline constexpr std::string_view kMarkVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexPlace;
layout(location = 2) in vec4 vertexShape;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec4 vertexEmpty;
layout(location = 5) in vec2 vertexFill;
uniform mat4 viewProjection;
out vec2 point;
out vec4 full;
flat out vec2 halfSize, fill;
flat out vec4 shape, empty;

void main() {
    point = vertexPlace.xy;
    halfSize = vertexPlace.zw;
    shape = vertexShape;
    full = vertexColor;
    empty = vertexEmpty;
    fill = vertexFill;
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// `inside` is the distance to the outline of a rounded box, positive within: with half sizes of 1
// and roundness 0.2, the point (0.9, 0) gets 0.1. A thickness below 1 keeps only a band along the
// outline, and dashes cut gaps of 0.3 of their spacing, the first centred straight up. The swizzle
// `xyy` puts the height into z too, where the paths by angle and by radius read it.
inline constexpr std::string_view kMarkFragment = R"(
in vec2 point;
in vec4 full;
flat in vec2 halfSize, fill;
flat in vec4 shape, empty;
out vec4 pixel;

void main() {
    float roundness = shape.x, thickness = shape.y, softness = shape.z, dashes = shape.w;
    vec2 corner = abs(point) - halfSize + roundness;
    float inside = roundness - length(max(corner, 0.0)) - min(max(corner.x, corner.y), 0.0);
    float edge = max(fwidth(inside), 0.0001);
    if (thickness < 1.0) inside = min(inside, thickness - inside);
    if (dashes > 0.0) {
        float fromGap = abs(fract(atan(point.x, point.y) / 6.2831853 * dashes + 0.5) - 0.5);
        inside = min(inside, (fromGap - 0.15) * 6.2831853 / dashes * length(point));
    }
    float filled = Filled((point / halfSize).xyy, fill.x, fill.y);
    pixel = mix(empty, full, filled) * smoothstep(0.0, 1.3 * edge + softness, inside);
}
)";

}  // namespace engine::shaders
