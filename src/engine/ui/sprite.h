#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"
#include "engine/ui/fill.h"
#include "engine/ui/placement.h"

namespace engine {

class Brush;
class ModelPicture;

/// A box fills the rectangle; a circle and a ring are as large as fits.
KR_ENUM(SpriteShape, Box, Circle, Ring);

/// One part of a sprite: an icon, a character, a picture of a model or else a shape. Lengths are canvas units.
struct SpriteLayer {
    std::string icon;       ///< The name of a Material Icons glyph.
    std::string character;  ///< One character of the text font, at its heaviest.
    Asset<ModelPicture> picture;
    SpriteShape shape = SpriteShape::Box;
    float radius = 0;     ///< Of a box's corners; a large one makes a pill.
    float thickness = 8;  ///< Of a ring.

    Color color;
    std::optional<Color> bottomColor;  ///< Makes a gradient from the top down.
    float blur = 0;                    ///< The width of a shape's soft edge.
    float border = 0;                  ///< Inside a shape; around a glyph, in 24ths of its size.
    Color borderColor = kBlack;
    float lip = 0;  ///< A darker edge along the bottom, which makes a shape look thick.
    Color lipColor{0, 0, 0, 0.25f};
    float shadow = 0;  ///< How far it drops; for a glyph, in 24ths of its size.
    Color shadowColor{0, 0, 0, 0.3f};

    Insets margin;
    Vec2 scale{1, 1};
    Vec2 offset;         ///< In fractions of the rectangle.
    float rotation = 0;  ///< Degrees, counter-clockwise.
    KR_FIELDS(icon, character, Optional(picture), shape, radius, thickness, color, bottomColor, blur, border,
              borderColor, lip, lipColor, shadow, shadowColor, margin, scale, offset, rotation);

    char32_t glyph = 0;  ///< The code point of the icon or the character.

    void ReadJson(const Json& json, Reader& reader);
};

/// A picture that is described rather than painted, so it is sharp at any size. It is cheap to copy.
/// Content writes an icon's name, one layer, or a list of layers from the back to the front.
class Sprite {
public:
    Sprite() = default;
    /// Throws for a name that no icon has.
    static Sprite Icon(const std::string& name);

    explicit operator bool() const { return _layers != nullptr; }
    std::span<const SpriteLayer> Layers() const { return _layers ? *_layers : std::span<const SpriteLayer>(); }
    /// Sprites are equal when they were described alike.
    bool operator==(const Sprite& other) const { return Description() == other.Description(); }

    void Paint(const Brush& brush, const Rect& rect, Fill fill = {}) const;

    void ReadJson(const Json& json, Reader& reader);

private:
    std::string_view Description() const { return _description ? *_description : std::string_view(); }

    std::shared_ptr<const std::vector<SpriteLayer>> _layers;
    std::shared_ptr<const std::string> _description;
};

}  // namespace engine
