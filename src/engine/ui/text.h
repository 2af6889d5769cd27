#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/graphic.h"
#include "engine/ui/placement.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// Rich UTF-8 text. It wraps at its rectangle's width and shrinks until it fits; it lets pointers through.
class Text final : public Graphic, public ILayoutContent {
public:
    Text() : Graphic(false) {}

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// As it is shown: without its tags.
    std::string PlainText() const;

    void SetFontSize(float size);

    /// The box around its lines, in the object's space. It is never out of date, and neither is the mesh.
    Rect Bounds() const { return Mesh().bounds; }
    const TextMesh& Mesh() const;
    /// Builds the mesh anew, at once.
    void ForceUpdate();
    /// Raised with every new mesh, before it is drawn. A listener may move its characters.
    Signal<TextMesh&> MeshBuilt;

    float ContentWidth() const override { return Layout().Measure(_size).x; }
    float ContentHeight(float width) const override { return Layout().Measure(_size, WrapWidth(width)).y; }
    Fit GetFit() const override { return _fit; }

    void Paint(const Brush& brush) const override;

private:
    void OnEnable() override { GetRect().MarkLayoutDirty(); }

    /// `color` replaces that of every character.
    void PaintCharacters(const Brush& brush, Vec2 offset, float outline, std::optional<Color> color) const;
    void Invalidate();
    const TextLayout& Layout() const;
    float WrapWidth(float width) const { return _wrap && width > 0 ? width : kInfinity; }
    float SizeThatFits(Vec2 room) const;

    std::string _text;
    float _size = 24;
    int _weight = 700;
    Align _align;
    bool _wrap = true;
    bool _uppercase = false;
    float _minScale = 0.55f;   ///< How far it may shrink; 1 is not at all.
    float _lineHeight = 1.2f;  ///< In ems.
    Fit _fit = Fit::None;
    float _outline = 0;  ///< In canvas units, as is the shadow's drop. With both, the shadow is more outline.
    Color _outlineColor = kBlack;
    float _shadow = 0;
    Color _shadowColor{0, 0, 0, 0.35f};
    KR_DERIVED_FIELDS(Graphic, _text, _size, _weight, _align, _wrap, _uppercase, _minScale, _lineHeight, _fit, _outline,
                      _outlineColor, _shadow, _shadowColor);

    mutable std::optional<TextLayout> _layout;
    mutable std::optional<TextMesh> _mesh;
    mutable Rect _meshRect;
};

}  // namespace engine
