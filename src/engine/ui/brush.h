#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/fill.h"

namespace engine {

class Camera;
class Canvas;
class SceneObject;

struct Gradient {
    Color top, bottom;
};

struct RoundedBox {
    static constexpr float kSolid = 1e5f;

    Rect rect;
    float radius = 0;
    float thickness = kSolid;  ///< Of its wall.
    float blur = 0;            ///< The width of its soft edge.
    Rect covered;              ///< A part that something else will hide, and that need not be drawn.

    float Radius() const { return Clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2); }
    bool IsSolid() const { return thickness >= kSolid; }
};

struct PlacedGlyph {
    Glyph glyph;
    Vec2 pen;
    Vec2 right, up;     ///< Each is one em long.
    float outline = 0;  ///< In ems.
};

/// The part of the screen that may be painted, in pixels.
struct Clip {
    Rect box;
    float radius = 0;
    float softness = 0;
    bool inverted = false;
};

/// Paints in the space of one object. It is a value: each object gets a copy of its parent's, and may change it.
class Brush {
public:
    Brush(UiDrawList& list, const Canvas& canvas);
    /// For something in the world that is on no canvas.
    Brush(UiDrawList& list, const Camera& camera);

    void MoveTo(const SceneObject& object);
    void MoveTo(const Mat4& toWorld);
    /// Moves the origin and turns the axes, until the next MoveTo.
    void Shift(Vec2 origin, float degrees);
    /// Lasts for all objects below, as do the next two.
    void ScaleAbout(Vec2 point, float scale);
    void Tint(Color color) { _tint = _tint * color; }
    /// Narrows the clip. An inverted one and another do not combine: the later holds.
    void ClipTo(const Clip& clip);
    /// Leaves out what a fill of that rectangle does not reach. Boxes must then share the rectangle's centre.
    void FillOnly(Fill fill, const Rect& rect);

    bool LeavesMarks() const;
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    float PixelSize() const { return 1 / _pixelsPerUnit; }
    /// The upright box of pixels around a rectangle in the space of that object.
    Rect OnScreen(const SceneObject& object, const Rect& rect) const;

    void DrawBox(const RoundedBox& box, Gradient ink) const;
    void DrawGlyph(const PlacedGlyph& placed, Gradient ink) const;
    void DrawPicture(UiTexture texture, const Rect& rect, const Rect& textureRect, Color color = kWhite) const;
    void DrawModel(const ModelPicture& picture, const Rect& square, Color color) const;

private:
    using Quad = std::array<UiVertex, 4>;

    Vec2 ToPixels(const Mat4& toClip, Vec2 point) const;
    Rect ToPixels(const Mat4& toClip, const Rect& rect) const;
    bool Shows(const Rect& rect) const;
    /// A vertex that only the wedge and the clip take anything from.
    UiVertex VertexAt(Vec2 point, Vec2 texturePoint, Color color) const;
    void DrawPart(const RoundedBox& box, Gradient ink, const Rect& part, UiDrawList::Shading shading) const;
    /// The inside of a box, if it is large enough to be worth a draw of its own and nothing cuts it.
    Rect PlainPartOf(const RoundedBox& box) const;
    bool HidesScreen(const RoundedBox& box, Gradient ink) const;
    /// Whether glyphs keep their size from frame to frame, so that it pays to rasterise them at exactly that.
    /// Whether neither a clip nor a wedge cuts into what is drawn now.
    bool IsOpen() const;
    bool IsSteady() const;

    UiDrawList* _list;
    Vec2 _screenSize;
    bool _isOverlay;
    float _canvasScale;
    Mat4 _worldToClip;
    Mat4 _toWorld;
    Mat4 _toClip;
    float _pixelsPerUnit = 1;
    Color _tint;
    Clip _clip;
    bool _isClipped = false;
    Vec2 _fillCenter;
    Vec4 _wedge;
    float _wedgeBias = 1;
};

}  // namespace engine
