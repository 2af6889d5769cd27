/*
 * Builds sections and joints from a tree of parts. AddCopies and AddOne call each other down the
 * tree, handing on a context of colour, glow, slot, joint and placement, until a part without
 * members becomes a surface. Surfaces and whole models both end in AddSection, which bakes the
 * placement into the vertices, finds joints by name and grows the bounds.
 */
#include "engine/render/model.h"

#include <map>

#include "engine/assets/type_of.h"
#include "engine/core/list.h"
#include "engine/render/shapes.h"

namespace engine {
namespace {

Mat4 Scaling(Vec3 scale) { return Compose(kZero, kIdentity, scale); }

/// The part itself comes first.
std::vector<Vec3> MirrorScales(MirrorAxis axis) {
    switch (axis) {
        case MirrorAxis::X: return {kOne, {-1, 1, 1}};
        case MirrorAxis::Y: return {kOne, {1, -1, 1}};
        case MirrorAxis::Z: return {kOne, {1, 1, -1}};
        case MirrorAxis::XZ: return {kOne, {-1, 1, 1}, {1, 1, -1}, {-1, 1, -1}};
        default: return {kOne};
    }
}

// "ArmLeft" becomes "ArmRight" and "FootL" becomes "FootR". Any final capital L or R counts as a
// side; other names stay as they are.
std::string OtherSide(std::string joint) {
    if (const auto at = joint.find("Left"); at != joint.npos) return joint.replace(at, 4, "Right");
    if (const auto at = joint.find("Right"); at != joint.npos) return joint.replace(at, 5, "Left");
    if (joint.ends_with('L') || joint.ends_with('R')) joint.back() = joint.back() == 'L' ? 'R' : 'L';
    return joint;
}

/// Points that share a place share a swell, so that an outline does not tear at sharp edges.
std::vector<Model::Vertex> VerticesOf(const Surface& surface, Color color) {
    const auto placeOf = [](Vec3 point) { return std::array{point.x, point.y, point.z}; };
    std::map<std::array<float, 3>, Vec3> swells;
    // Places must be exactly equal to share a swell. At a cube's corner the normals along X, Y and
    // Z add up to (1, 1, 1), so the swell points out diagonally.
    for (const auto& [position, normal] : surface.points) swells[placeOf(position)] += normal;

    std::vector<Model::Vertex> vertices;
    for (const auto& [position, normal] : surface.points) {
        vertices.push_back({position, normal, Normalized(swells[placeOf(position)]), color});
    }
    return vertices;
}

}  // namespace

void Model::Add(const ModelPart& part, const Mat4& placement) { AddCopies(part, {.placement = placement}); }

void Model::Add(const Model& other, const Mat4& placement, Color tint) {
    // AddSection would otherwise append to the lists it is reading.
    if (&other == this) Fail("A model cannot be added to itself");
    std::vector<std::string> joints;
    for (const Joint& joint : other._joints) joints.push_back(joint.name);
    for (int slot = 0; slot < Count(other._sections); ++slot) {
        // Vertex alpha carries the glow, so the tint's alpha is set to 1 to leave it unchanged.
        AddSection(slot, other._sections[slot], joints, placement, WithAlpha(tint, 1));
    }
}

void Model::AddCopies(const ModelPart& part, Context context) {
    context.color = part.color.value_or(context.color);
    context.glow = part.glow.value_or(context.glow);
    context.slot = part.material.value_or(context.slot);
    context.joint = part.joint.value_or(context.joint);

    for (const Vec3& mirror : MirrorScales(part.mirror)) {
        Context copy = context;
        // Only a mirror along X exchanges left and right, and one within another cancels out.
        copy.sidesExchanged ^= mirror.x < 0;
        Mat4 repeat(1);
        for (int i = 0; i < part.repeat.count; ++i) {
            // The mirror lies outside the repeat, so the steps are mirrored too. Three copies with
            // a step of 2 along X stand at 0, 2 and 4, and mirrored at 0, -2 and -4.
            copy.placement = context.placement * Scaling(mirror) * repeat;
            AddOne(part, copy);
            repeat = Compose(part.repeat.step, part.repeat.turn, kOne) * repeat;
        }
    }
}

void Model::AddOne(const ModelPart& part, Context context) {
    context.placement *= Compose(part.position, part.rotation, part.scale);
    // A part with members is only a group and adds no surface of its own.
    if (part.parts.empty()) AddSurface(SurfaceOf(part), context);
    for (const ModelPart& member : part.parts) AddCopies(member, context);
}

void Model::AddSurface(const Surface& surface, const Context& context) {
    const Section section{VerticesOf(surface, WithAlpha(context.color, Clamp01(context.glow))), surface.indices};
    const std::string joint = context.sidesExchanged ? OtherSide(context.joint) : context.joint;
    AddSection(context.slot, section, {joint}, context.placement, kWhite);
}

void Model::AddSection(int slot, const Section& source, const std::vector<std::string>& joints, const Mat4& placement,
                       Color tint) {
    // Zero means the placement flattens everything and has no inverse; below zero it mirrors.
    const float volume = glm::determinant(glm::mat3(placement));
    if (source.indices.empty() || volume == 0) return;
    // A slot past the end leaves empty sections before it. The resize can move the sections, so
    // the reference is taken afterwards.
    if (slot >= Count(_sections)) _sections.resize(slot + 1);
    Section& section = At(_sections, slot);
    ++_revision;

    const auto first = static_cast<std::uint32_t>(section.vertices.size());
    // The inverse transpose keeps normals at right angles to their surface under uneven scaling.
    const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
    for (const Vertex& vertex : source.vertices) {
        const Vec3 position = MultiplyPoint(placement, vertex.position);
        // The source's joint number counts within `joints`, so it is looked up again by name; a
        // joint that no vertex uses is not taken over.
        const int joint = JointIndex(joints[static_cast<std::size_t>(vertex.joint)], position);
        _joints[joint].bounds.Encapsulate(position);
        if (section.vertices.empty()) section.bounds = {position, kZero};
        section.bounds.Encapsulate(position);
        section.vertices.push_back({position, Normalized(turn * vertex.normal), Normalized(turn * vertex.swell),
                                    vertex.color * tint, static_cast<float>(joint)});
    }
    // Source indices count from 0, so they move past the vertices already here. Reversing the new
    // ones for a mirror turns 0 1 2, 3 4 5 into 5 4 3, 2 1 0, which flips every triangle.
    for (const std::uint32_t index : source.indices) section.indices.push_back(first + index);
    // A mirror turns triangles inside out.
    if (volume < 0) std::reverse(section.indices.end() - Count(source.indices), section.indices.end());
}

int Model::JointIndex(const std::string& name, Vec3 firstPoint) {
    const auto found = std::ranges::find(_joints, name, &Joint::name);
    if (found != _joints.end()) return static_cast<int>(found - _joints.begin());
    // Checked after the search, so a full model still accepts joints it already has.
    if (Count(_joints) == kMostJoints) Fail("A model has at most {} joints", kMostJoints);
    _joints.push_back({name, {firstPoint, kZero}});
    return Count(_joints) - 1;
}

int Model::TriangleCount() const {
    int corners = 0;
    for (const Section& section : _sections) corners += Count(section.indices);
    return corners / 3;
}

// Adds to what the model already holds.
void Model::ReadJson(const Json& json, Reader&) { Add(FromJson<ModelPart>(json)); }

}  // namespace engine
