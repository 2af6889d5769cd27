/*
 * Draws the interface as batches of quads in two steps. Prepare fills the draw list, then sends
 * changed glyph rows and the quads to the GPU and asks for the pictures of models; Draw walks
 * through the same batches, binding a texture and a program for each. Draw relies on the list, the
 * buffers and the atlas pages that Prepare left behind.
 */
#include "engine/render/ui_pass.h"

#include "engine/core/list.h"

namespace engine {
namespace {

constexpr int kIndicesPerQuad = 6;

// The attributes are those of UiVertex.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aPlace;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aBox;
layout(location = 4) in vec4 aWedge;
layout(location = 5) in vec4 aClip;
layout(location = 6) in vec4 aEdges;
out vec4 place, color;
flat out vec4 box, wedge, clip, edges;

void main() {
    gl_Position = aPosition;
    place = aPlace;
    color = aColor;
    box = aBox;
    wedge = aWedge;
    clip = aClip;
    edges = aEdges;
})";

// One source for all programs, chosen by defines; without any, the image's red channel serves as a
// mask for the colour. Coverage is 0.5 exactly on an edge and fades to both sides of it. Taking
// the lesser of `depth` and `box.w - depth` hollows the box out to a rim of that thickness. OPEN
// leaves out the wedge and the clip box.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D image;
in vec4 place, color;
flat in vec4 box, wedge, clip, edges;
out vec4 result;

// How far the point is inside a rounded box; negative outside.
float depthIn(vec2 point, vec2 halfSize, float radius) {
    vec2 beyond = abs(point) - halfSize + radius;
    return radius - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float coverage() {
    float depth = depthIn(place.xy, box.xy, box.z);
    float inBox = min(depth, box.w - depth) * edges.x + 0.5;
#if defined(OPEN)
    return clamp(inBox, 0.0, 1.0);
#else
    float across = abs(place.x * wedge.y - place.y * wedge.x);
    vec3 inside = vec3(inBox,
                       dot(place.xy, wedge.xy) * wedge.z - across * wedge.w + edges.y,
                       depthIn(gl_FragCoord.xy - clip.xy, clip.zw, edges.z) * edges.w + 0.5);
    inside = clamp(inside, 0.0, 1.0);
    return inside.x * inside.y * inside.z;
#endif
}

void main() {
#if defined(PLAIN)
    result = color;
#elif defined(SHAPE)
    result = color * coverage();
#elif defined(PICTURE)
    result = color * textureLod(image, place.zw, 0.0) * coverage();
#else
    result = color * (textureLod(image, place.zw, 0.0).r * coverage());
#endif
})";

}  // namespace

UiPass::UiPass(DrawStats& stats)
    : _stats(stats),
      _full(kVertexShader, kFragmentShader),
      _shape(kVertexShader, kFragmentShader, "#define SHAPE"),
      _openFull(kVertexShader, kFragmentShader, "#define OPEN"),
      _openShape(kVertexShader, kFragmentShader, "#define OPEN\n#define SHAPE"),
      _plain(kVertexShader, kFragmentShader, "#define PLAIN"),
      _picture(kVertexShader, kFragmentShader, "#define PICTURE") {}

// The list has to be filled first, since all the other steps read it. The loop ignores the
// textures it gets: it asks for them now so that Draw finds the same pictures already requested.
void UiPass::Prepare() {
    _list.Fill();
    UploadAtlas();
    UploadQuads();
    _models.DropOrphans();
    for (const UiDrawList::Batch& batch : _list.Batches()) {
        if (batch.texture.model) _models.TextureOf(*batch.texture.model, batch.texture.side);
    }
}

void UiPass::Draw(TextureFinder textureOf) {
    gl::State{.blends = true}.Apply();
    // Batches carry only a count, so their order must be that of the quads: after a batch of 3
    // quads the next one starts at index 18.
    int firstIndex = 0;
    for (const UiDrawList::Batch& batch : _list.Batches()) {
        // A view takes precedence over a model, and a page of the atlas is used when there is
        // neither.
        const auto& [view, model, side, page] = batch.texture;
        (view ? textureOf(*view) : model ? _models.TextureOf(*model, side) : _atlas[page]).Bind();
        ProgramFor(batch.shading).Use();
        _quads.DrawRange(_stats, firstIndex, batch.quadCount * kIndicesPerQuad);
        firstIndex += batch.quadCount * kIndicesPerQuad;
    }
}

void UiPass::UploadAtlas() {
    GlyphAtlas& atlas = _list.Atlas();
    // Pages left over from an earlier frame keep their memory, since a page is as likely to be needed again.
    _atlasChanged = false;
    while (Count(_atlas) < atlas.PageCount()) _atlas.emplace_back(glm::ivec2(GlyphAtlas::kSide), GL_R8);
    // Sends whole rows, from `first` up to but not including `end`: for 10 and 14, four rows that
    // start 10 * kSide bytes into the page, at one byte a pixel.
    for (int page = 0; page < atlas.PageCount(); ++page) {
        const auto [first, end] = atlas.TakeChangedRows(page);
        if (first >= end) continue;
        _atlasChanged = true;
        const std::uint8_t* pixels = &atlas.Pixels(page)[std::size_t(first) * GlyphAtlas::kSide];
        _atlas[page].Upload({0, first}, {GlyphAtlas::kSide, end - first}, GL_RED, pixels);
    }
}

void UiPass::UploadQuads() {
    _indices.clear();
    // Every four vertices are one quad, with its corners in order round the rim: vertices 4 to 7
    // give the triangles 4, 5, 6 and 4, 6, 7.
    for (std::uint32_t i = 0; i < _list.Vertices().size(); i += 4) {
        _indices.insert(_indices.end(), {i, i + 1, i + 2, i, i + 2, i + 3});
    }
    _quads.Upload(_list.Vertices(), _indices);
}

const gl::Program& UiPass::ProgramFor(UiDrawList::Shading shading) const {
    using enum UiDrawList::Shading;
    switch (shading) {
        case Full: return _full;
        case Shape: return _shape;
        case Plain: return _plain;
        case Picture: return _picture;
        case OpenFull: return _openFull;
        case OpenShape: return _openShape;
    }
    return _full;
}

}  // namespace engine
