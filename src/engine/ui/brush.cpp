/*
 * Turns boxes, glyphs and pictures in an object's space into quads for a UiDrawList. MoveTo sets
 * the matrices and the pixel scale on which clipping, filling and drawing rely, so it comes first
 * for each object. Tint, ClipTo and FillOnly only change state, which VertexAt then writes into
 * the vertices. The draw calls skip what cannot be seen and choose a shading according to whether
 * a clip or a wedge may cut the shape.
 */
#include "engine/ui/brush.h"

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

using Shading = UiDrawList::Shading;

// Goes round the rectangle, so neighbours in the list share a side. Positions and texture points
// are both taken by this index and must stay in step.
constexpr std::array<Vec2, 4> kCorners{Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)};
constexpr float kSmallestPlainArea = 40000;  // pixels
constexpr float kLargestGlyph = 256;         // pixels; larger ones are magnified
constexpr float kGlyphSizesPerOctave = 4;    // while the size is changing
constexpr float kGlyphPhases = 3;            // places within a pixel
constexpr float kSmallestPicture = 32;       // pixels, as is the next
constexpr float kLargestPicture = 512;
constexpr float kPictureSizesPerOctave = 2;

/// The next of a few sizes, so that what grows is not drawn anew in every frame.
float SteppedUp(float size, float stepsPerOctave) {
    // At 4 steps per octave, 100 becomes 2^6.75, about 107.6; a size that is already a step stays
    // as it is.
    return std::exp2(std::ceil(std::log2(size) * stepsPerOctave) / stepsPerOctave);
}

/// Flattens the world onto the screen, a unit to a pixel.
Mat4 PixelsToClip(Vec2 screenSize) { return Compose({-1, -1, 0}, kIdentity, {2.0f / screenSize, 0}); }

/// What is left of `whole` around `hole`, which lies within it. Some of the four may be empty.
std::array<Rect, 4> Around(const Rect& whole, const Rect& hole) {
    // Two strips take the full width and the other two only the height of the hole. They do not
    // overlap, so translucent ink is not laid down twice.
    return {Rect::FromMinMax(whole.Min(), {whole.Max().x, hole.y}),
            Rect::FromMinMax({whole.x, hole.Max().y}, whole.Max()),
            Rect::FromMinMax({whole.x, hole.y}, {hole.x, hole.Max().y}),
            Rect::FromMinMax({hole.Max().x, hole.y}, {whole.Max().x, hole.Max().y})};
}

/// Far enough in to be clear of a corner's arc.
float CornerInset(float radius) { return radius * 0.3f; }

}  // namespace

// Without a camera, world units are taken as pixels. The clip starts a pixel outside the screen,
// and _isClipped stays false until ClipTo is called.
Brush::Brush(UiDrawList& list, const Canvas& canvas)
    : _list(&list),
      _screenSize(Screen::Size()),
      _isOverlay(canvas.Space() != CanvasSpace::World),
      _canvasScale(canvas.ScaleFactor()),
      _worldToClip(canvas.GetCamera() ? canvas.GetCamera()->ViewProjection() : PixelsToClip(_screenSize)),
      _clip{Screen::Area().Grown(1)} {}

Brush::Brush(UiDrawList& list, const Camera& camera)
    : _list(&list),
      _screenSize(Screen::Size()),
      _isOverlay(false),
      _canvasScale(1),
      _worldToClip(camera.ViewProjection()),
      _clip{Screen::Area().Grown(1)} {}

void Brush::MoveTo(const SceneObject& object) { MoveTo(object.WorldMatrix()); }

void Brush::MoveTo(const Mat4& toWorld) {
    _toClip = _worldToClip * toWorld;
    // The derivative of the perspective division at the origin, along the longer of the two axes.
    const Vec4 origin = _toClip[3];
    // On an overlay without a camera w is 1 and the axis has w 0, so this is simply the axis's
    // length in pixels: an object scaled by 2 gives 2.
    const auto pixelsAlong = [&](Vec4 axis) {
        return Length((Vec2(axis) - Vec2(origin) * axis.w / origin.w) / origin.w * _screenSize / 2.0f);
    };
    // An origin at or behind the camera gives 0, and LeavesMarks is then false. PixelSize divides
    // by this value.
    _pixelsPerUnit = origin.w > 0 ? std::max(pixelsAlong(_toClip[0]), pixelsAlong(_toClip[1])) : 0;
    _toWorld = toWorld;
}

// The origin moves along the present axes before they turn. Only _toClip changes, so the next
// MoveTo discards the shift.
void Brush::Shift(Vec2 origin, float degrees) {
    _toClip[3] = _toClip * Vec4(origin, 0, 1);
    if (degrees != 0) _toClip = _toClip * Compose(kZero, FromEuler(0, 0, degrees), kOne);
}

void Brush::ScaleAbout(Vec2 point, float scale) {
    const Vec3 center = MultiplyPoint(_toWorld, {point, 0});
    // The point stays in place: with a centre at 100 and scale 0.5, 50 + 0.5 * 100 is 100 again.
    // The change goes into _worldToClip so that later MoveTo calls keep it; the one below applies
    // it to the current object.
    _worldToClip = _worldToClip * Compose(center * (1 - scale), kIdentity, Vec3(scale));
    MoveTo(_toWorld);
}

void Brush::ClipTo(const Clip& clip) {
    const Clip outer = std::exchange(_clip, clip);
    _isClipped = true;
    if (clip.inverted || outer.inverted) return;
    _clip.box = clip.box.Intersection(outer.box);
    // If the outer box lies wholly within the new one, the outer clip is what cuts, so its radius
    // and softness are kept too.
    if (_clip.box == outer.box) _clip = outer;
}

void Brush::FillOnly(Fill fill, const Rect& rect) {
    if (fill.amount >= 1) return;
    _fillCenter = rect.Center();
    if (fill.IsRound()) {
        // The wedge is described by its middle direction and half its angle. An amount of 0.25
        // gives a half angle of 45 degrees, a quarter turn in all. The pixel scale is built in, so
        // MoveTo must have been called.
        const float half = fill.amount * kPi;
        const float side = fill.direction == FillDirection::Clockwise ? 1 : -1;
        _wedge = {side * std::sin(half), std::cos(half), Vec2(std::sin(half), std::cos(half)) * _pixelsPerUnit};
        _wedgeBias = 0.5f;
        return;
    }
    // A straight edge is a wedge of half a turn that opens backwards, moved off the centre by its bias.
    _wedge = {-fill.Heading(), _pixelsPerUnit, 0};
    // For a rectangle 100 wide, a horizontal heading and one pixel per unit, an amount of 0.75
    // moves the edge 25 pixels from the centre.
    _wedgeBias = 0.5f + (fill.amount - 0.5f) * std::abs(Dot(rect.Size(), fill.Heading())) * _pixelsPerUnit;
}

bool Brush::LeavesMarks() const {
    // An inverted clip with an empty box hides nothing, so only an ordinary one counts as closed.
    return _tint.a > 0 && _pixelsPerUnit > kTinyLength && (_clip.inverted || !_clip.box.IsEmpty());
}

Vec2 Brush::ToPixels(const Mat4& toClip, Vec2 point) const {
    const Vec4 clip = toClip[0] * point.x + toClip[1] * point.y + toClip[3];
    // The lower bound on w avoids dividing by zero or by a negative w for points at or behind the
    // camera.
    return (Vec2(clip) / std::max(clip.w, kTinyLength) + 1.0f) * _screenSize / 2.0f;
}

Rect Brush::ToPixels(const Mat4& toClip, const Rect& rect) const {
    std::array<Vec2, 4> corners;
    std::ranges::transform(kCorners, corners.begin(), [&](Vec2 at) { return ToPixels(toClip, rect.PointAt(at)); });
    return Rect::Around(corners);
}

Rect Brush::OnScreen(const SceneObject& object, const Rect& rect) const {
    return ToPixels(_worldToClip * object.WorldMatrix(), rect);
}

bool Brush::Shows(const Rect& rect) const {
    // Softness is added so that things in the faded margin are still drawn. An inverted clip is
    // tested against the whole screen only.
    const Rect open = _clip.inverted ? Rect::FromMinMax({}, _screenSize) : _clip.box.Grown(_clip.softness);
    return !rect.IsEmpty() && ToPixels(_toClip, rect).Overlaps(open);
}

// Colour is premultiplied: (1, 0.5, 0) with alpha 0.5 becomes (0.5, 0.25, 0, 0.5). The box is made
// so large that its edges cut nothing, and DrawPart replaces it for real boxes. W is kept
// undivided for perspective.
UiVertex Brush::VertexAt(Vec2 point, Vec2 texturePoint, Color color) const {
    const Vec4 clip = _toClip[0] * point.x + _toClip[1] * point.y + _toClip[3];
    const Color tinted = color * _tint;
    const float clipRadius = std::min({_clip.radius, _clip.box.width / 2, _clip.box.height / 2});
    return {.position = {clip.x, clip.y, 0, clip.w},
            .place = {point - _fillCenter, texturePoint},
            .color = Vec4(glm::min(Vec3(tinted.r, tinted.g, tinted.b), 1.0f), 1) * Clamp01(tinted.a),
            .box = {Vec2(RoundedBox::kSolid / 2), 0, RoundedBox::kSolid},
            .wedge = _wedge,
            .clip = {_clip.box.Center(), _clip.box.Size() / 2.0f},
            .edges = {1, _wedgeBias, clipRadius, (_clip.inverted ? -1 : 1) / std::max(_clip.softness, 1.0f)}};
}

void Brush::DrawBox(const RoundedBox& box, Gradient ink) const {
    // Half the blur lies outside the rectangle, and a further pixel leaves room for the smoothed
    // edge.
    const Rect reach = box.rect.Grown(box.blur / 2 + PixelSize());
    if (box.rect.IsEmpty() || (ink.top.a <= 0 && ink.bottom.a <= 0) || !Shows(reach)) return;

    // Must come before this box is added, since what is already in the list is what gets dropped.
    if (HidesScreen(box, ink)) _list->DropAllBehind();

    const Rect hollow = box.rect.Grown(-box.thickness - CornerInset(box.Radius()) - box.blur - PixelSize());
    const Rect plain = PlainPartOf(box);
    // Picks one region to treat apart: the covered part, else the hollow within the wall, else the
    // plain inside. The first two are left out; only the plain one is drawn, with the simpler
    // shading. A solid box is so thick that its hollow is empty.
    const Rect apart = !box.covered.IsEmpty() ? box.covered.Intersection(reach) : !hollow.IsEmpty() ? hollow : plain;
    const Shading edges = IsOpen() ? Shading::OpenShape : Shading::Shape;
    if (apart.IsEmpty()) return DrawPart(box, ink, reach, edges);
    if (apart == plain) DrawPart(box, ink, plain, Shading::Plain);
    for (const Rect& part : Around(reach, apart)) DrawPart(box, ink, part, edges);
}

bool Brush::HidesScreen(const RoundedBox& box, Gradient ink) const {
    const bool isOpaque = std::min({ink.top.a, ink.bottom.a, _tint.a}) >= 1 && box.blur == 0 && box.IsSolid();
    const bool isWhole = box.radius == 0 && !_isClipped && _wedge == Vec4() && box.covered.IsEmpty();
    const bool isUpright = _isOverlay && _toClip[0].y == 0 && _toClip[1].x == 0;
    if (!isOpaque || !isWhole || !isUpright) return false;
    // The slight growth absorbs rounding, which could otherwise leave a box of exactly the
    // screen's size just short of a corner.
    const Rect pixels = ToPixels(_toClip, box.rect).Grown(0.01f);
    return pixels.Contains({}) && pixels.Contains(_screenSize);
}

Rect Brush::PlainPartOf(const RoundedBox& box) const {
    const Rect inside = box.rect.Grown(-CornerInset(box.Radius()) - box.blur - PixelSize());
    if (!_isOverlay || !box.IsSolid() || _wedge != Vec4() || _clip.inverted || inside.IsEmpty()) return {};
    const Rect pixels = ToPixels(_toClip, inside);
    // The clip shrinks by its rounded corners and softness, so that a plain part within it needs
    // no clipping.
    const Rect open = _clip.box.Grown(-CornerInset(_clip.radius) - _clip.softness);
    const bool isWhole = !_isClipped || (open.Contains(pixels.Min()) && open.Contains(pixels.Max()));
    return isWhole && pixels.width * pixels.height >= kSmallestPlainArea ? inside : Rect();
}

void Brush::DrawPart(const RoundedBox& box, Gradient ink, const Rect& part, Shading shading) const {
    // Slivers below a hundredth of a pixel, including the empty parts from Around, add no quad.
    if (part.width < PixelSize() / 100 || part.height < PixelSize() / 100) return;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Vec2 point = part.PointAt(kCorners[i]);
        // The height is measured in the whole box, not the part, so the gradient runs on across
        // the seams. Parts may reach past the box, hence the unclamped blend.
        const Color color = LerpUnclamped(ink.bottom, ink.top, (point.y - box.rect.y) / box.rect.height);
        quad[i] = VertexAt(point, GlyphAtlas::kSolidPoint, color);
        quad[i].place = {point - box.rect.Center(), GlyphAtlas::kSolidPoint};
        quad[i].box = {box.rect.Size() / 2.0f, box.Radius(), box.thickness};
        quad[i].edges.x = 1 / std::max(box.blur, PixelSize());
    }
    _list->Add(quad, shading);
}

// The initial zero wedge with a bias of 1 cuts nothing; FillOnly replaces both.
bool Brush::IsOpen() const { return !_isClipped && _wedge == Vec4() && _wedgeBias >= 1; }

bool Brush::IsSteady() const {
    // People write scales such as 0.85; an animation passes through those only by chance.
    const float twentieths = _pixelsPerUnit / _canvasScale * 20;
    // With a canvas scale of 1.5 and an object scale of 0.85, 1.275 pixels per unit give 17
    // twentieths, which is steady. A scale of 0.87 gives 17.4, which is not.
    return _isOverlay && std::abs(twentieths - Round(twentieths)) < 0.002f;
}

void Brush::DrawGlyph(const PlacedGlyph& placed, Gradient ink) const {
    const float em = Length(placed.up);
    const float size = em * _pixelsPerUnit;
    // Written as a negation so that a size that is not a number is rejected too.
    if (!(size >= 1) || !Shows(Rect{placed.pen.x, placed.pen.y}.Grown(em * (1.5f + placed.outline)))) return;

    // An upright glyph of a steady size is put on the screen's own pixels; any other is sampled from a larger one.
    const Vec2 pen = ToPixels(_toClip, placed.pen);
    const bool isExact = IsSteady() && size <= kLargestGlyph &&
                         Distance(ToPixels(_toClip, placed.pen + placed.up), pen + Vec2(0, size)) < 0.05f &&
                         Distance(ToPixels(_toClip, placed.pen + placed.right), pen + Vec2(size, 0)) < 0.05f;
    const float drawn = isExact ? size : std::min(SteppedUp(size, kGlyphSizesPerOctave), kLargestGlyph);
    // Rounding to thirds comes before the floor, so that it can carry: 10.4 becomes pixel 10 and
    // phase 1/3, while 10.9 becomes pixel 11 and phase 0. The height is rounded to a whole pixel.
    const float x = Round(pen.x * kGlyphPhases) / kGlyphPhases;
    const Vec2 snap = isExact ? Vec2(std::floor(x), Round(pen.y)) - pen : Vec2();

    const auto cell = _list->Atlas().Find(placed.glyph, drawn, placed.outline * drawn, isExact ? x - std::floor(x) : 0);
    if (cell.pixels.IsEmpty()) return;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        // Cell pixels are relative to the pen. Dividing by the drawn size gives ems, so a glyph
        // rasterised at another size still appears at the right one.
        const Vec2 ems = (cell.pixels.PointAt(kCorners[i]) + snap) / drawn;
        const Vec2 point = placed.pen + placed.right * ems.x + placed.up * ems.y;
        quad[i] = VertexAt(point, cell.texture.PointAt(kCorners[i]), kCorners[i].y > 0 ? ink.top : ink.bottom);
    }
    _list->Add(quad, IsOpen() ? Shading::OpenFull : Shading::Full, {.atlasPage = cell.page});
}

void Brush::DrawPicture(UiTexture texture, const Rect& rect, const Rect& textureRect, Color color) const {
    if (!Shows(rect)) return;
    Quad quad;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        quad[i] = VertexAt(rect.PointAt(kCorners[i]), textureRect.PointAt(kCorners[i]), color);
    }
    _list->Add(quad, Shading::Picture, texture);
}

void Brush::DrawModel(const ModelPicture& picture, const Rect& square, Color color) const {
    // 100 pixels become 128. Both limits are themselves steps, so stepping up never passes the
    // larger. The texture refers to the picture by address.
    const float side = Clamp(square.width * _pixelsPerUnit, kSmallestPicture, kLargestPicture);
    DrawPicture({.model = &picture, .side = CeilToInt(SteppedUp(side, kPictureSizesPerOctave))}, square, {0, 0, 1, 1},
                color);
}

}  // namespace engine
