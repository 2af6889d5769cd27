#include "engine/ui/model_picture.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_of.h"
#include "engine/core/list.h"
#include "engine/render/model_renderer.h"
#include "engine/scene/templates.h"
#include "engine/ui/placement.h"

namespace engine {
namespace {

using Vertices = std::vector<ModelPicture::Vertex>;

struct WrittenPicture {
    Asset<Model> model;
    ContentKey figure;  ///< A template.
    float turn = 30;    ///< Degrees about its own upright: at 90 it faces left.
    float tilt = 12;    ///< Degrees from which it is seen from above.
    float roll = 0;     ///< Degrees, counter-clockwise.
    float zoom = 1;     ///< At 1, all of it just fits.
    Align focus;        ///< The place that stays where it is as it is zoomed.
    float border = 0;   ///< In 24ths of the picture.
    Color borderColor = kBlack;
    KR_FIELDS(Optional(model), figure, turn, tilt, roll, zoom, focus, border, borderColor);

    Mat4 View() const {
        return Compose(kZero, FromEuler(0, 0, roll) * FromEuler(-tilt, 0, 0) * FromEuler(0, 180 + turn, 0), kOne);
    }
};

/// Bright and from the upper left, whatever the light of the world is.
Vec3 Lit(Color color, Vec3 normal) {
    static const Vec3 kToLight = Normalized(Vec3(-0.45f, 0.7f, -0.55f));
    const float light = 0.82f + 0.3f * Dot(Normalized(normal), kToLight);
    return Vec3(color.r, color.g, color.b) * Lerp(light, 1, color.a);
}

void AddSection(Vertices& triangles, const Model::Section& section, std::span<const Mat4> pose, Color tint) {
    for (const std::uint32_t index : section.indices) {
        const Model::Vertex& vertex = section.vertices[index];
        const Mat4& joint = pose[RoundToInt(vertex.joint)];
        triangles.push_back({MultiplyPoint(joint, vertex.position),
                             Lit(vertex.color * WithAlpha(tint, 1), MultiplyVector(joint, vertex.normal))});
    }
}

void AddRenderer(Vertices& triangles, ModelRenderer& renderer, const Mat4& view) {
    const Model& model = *renderer.GetModel();
    std::vector<Mat4> pose(model.Joints().size());
    renderer.Pose(pose);
    for (Mat4& joint : pose) joint = view * joint;
    for (int slot = 0; slot < Count(model.Sections()); ++slot) {
        AddSection(triangles, model.Sections()[slot], pose, renderer.GetMaterial(slot).color);
    }
}

Vertices TrianglesOf(const WrittenPicture& written) {
    Vertices triangles;
    if (written.model) {
        const std::vector<Mat4> pose(written.model->Joints().size(), written.View());
        for (const Model::Section& section : written.model->Sections()) AddSection(triangles, section, pose, kWhite);
    }
    if (!written.figure.IsEmpty()) {
        for (const auto& renderer :
             Templates::Get().LoadNow(written.figure.key).GetComponentsInChildren<ModelRenderer>()) {
            if (renderer->IsEnabled()) AddRenderer(triangles, *renderer, written.View());
        }
    }
    return triangles;
}

/// Moves and scales the triangles so that they reach that far from the middle before they are zoomed.
void Frame(Vertices& triangles, float reach, const WrittenPicture& written) {
    Bounds bounds{triangles[0].position, kZero};
    for (const ModelPicture::Vertex& vertex : triangles) bounds.Encapsulate(vertex.position);
    const Vec3 half = glm::max(bounds.extents, kTinyLength);
    const Vec3 scale(Vec2(reach / std::max(half.x, half.y)), 0.5f / half.z);
    const Vec3 focus((written.focus.fraction * 2.0f - 1.0f) * reach, 0);
    for (ModelPicture::Vertex& vertex : triangles) {
        vertex.position = focus + ((vertex.position - bounds.center) * scale - focus) * Vec3(Vec2(written.zoom), 1);
    }
}

}  // namespace

void ModelPicture::ReadJson(const Json& json, Reader& reader) {
    constexpr float kReach = 0.98f;  // Smooth edges need a little room.
    WrittenPicture written;
    reader.ReadFields(written, json);
    _triangles = TrianglesOf(written);
    if (_triangles.empty()) json.Fail("a picture needs a 'model', or a 'figure' with one");
    _outlineWidth = written.border / 12;
    _outlineColor = written.borderColor;
    Frame(_triangles, kReach - _outlineWidth, written);
}

}  // namespace engine
