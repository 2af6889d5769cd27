/*
 * Draws a picture's triangles into a square target and keeps that target by picture and side
 * length, so that asking again returns the texture without drawing. A draw lays shifted copies in
 * the outline colour first and the triangles in their own colours over them. One geometry and one
 * program serve all pictures, refilled at each draw.
 */
#include "engine/render/model_picture_pass.h"

#include <numeric>

#include "engine/ui/model_picture.h"

namespace engine {
namespace {

/// An outline is so many copies of the silhouette, in a circle.
constexpr int kOutlineCopies = 16;

constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aColor;
uniform vec2 shift;
uniform vec4 cover;
out vec3 color;

void main() {
    gl_Position = vec4(aPosition + vec3(shift, 0.0), 1.0);
    color = mix(aColor, cover.rgb, cover.a);
})";

constexpr std::string_view kFragmentShader = R"(
in vec3 color;
out vec4 result;

void main() { result = vec4(color, 1.0); })";

}  // namespace

ModelPicturePass::ModelPicturePass(DrawStats& stats) : _stats(stats), _program(kVertexShader, kFragmentShader) {}

const gl::Texture& ModelPicturePass::TextureOf(const ModelPicture& picture, int side) {
    auto& sizes = _drawn.Of(picture);
    if (!sizes) sizes.emplace();
    // A new size leaves the map's other targets where they are, so references to their textures
    // stay valid.
    const auto [entry, isNew] = sizes->try_emplace(side, glm::ivec2(side), true);
    if (isNew) Draw(picture, entry->second);
    return entry->second.Texture();
}

void ModelPicturePass::Draw(const ModelPicture& picture, RenderTarget& target) {
    std::vector<std::uint32_t> indices(picture.Triangles().size());
    std::iota(indices.begin(), indices.end(), 0);
    _triangles.Upload(picture.Triangles(), indices);
    _program.Use();
    const auto draw = [&](Vec2 shift, Color cover) {
        _program.Set("shift", shift);
        _program.Set("cover", Vec4(cover.r, cover.g, cover.b, cover.a));
        _triangles.Draw(_stats);
    };

    target.BeginView(kClear);
    // The copies leave the depth untouched, or they could hide parts of the picture drawn after
    // them.
    gl::State{}.Apply();
    for (int i = 0; i < kOutlineCopies && picture.OutlineWidth() > 0; ++i) {
        // The shift is in clip space, where the picture is 2 wide: with a width of 0.1, copy 4 of
        // 16 is a quarter turn round and moves by (0, 0.1), a twentieth of the side.
        const float angle = 2 * kPi * static_cast<float>(i) / kOutlineCopies;
        draw(Vec2(std::cos(angle), std::sin(angle)) * picture.OutlineWidth(), picture.OutlineColor());
    }
    gl::State{.testsDepth = true, .writesDepth = true}.Apply();
    draw({}, kClear);
    target.EndView();
    target.DropSamples();  // The picture is drawn once, and four samples a pixel are most of its memory.
}

}  // namespace engine
