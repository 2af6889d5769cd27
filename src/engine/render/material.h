#pragma once

#include <string_view>

#include "engine/assets/fields.h"
#include "engine/core/enum.h"
#include "engine/math/color.h"

namespace engine {

/// The way in which a surface fills: along an axis of its object, clockwise from forward, or out from its middle.
KR_ENUM(FillPath, None, X, Y, Z, Clockwise, Outwards);

/// How a surface is shaded, over the colours that it has itself. It is a plain value, so each renderer has its own.
/// Content writes it in place, or gives the key of a file.
struct Material {
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kEmission = "_Emission";
    static constexpr std::string_view kFillAmount = "_FillAmount";
    static constexpr std::string_view kAlbedo = "_Albedo";

    Color color;              ///< Multiplies the surface's own; alpha below 1 lets what is behind show.
    Color emission = kBlack;  ///< Added after lighting.
    float saturation = 1;     ///< Of the surface's own colours: 0 is grey.
    float albedo = 1;         ///< 1 covers what is behind and 0 clears away.
    FillPath fill = FillPath::None;
    float fillAmount = 1;
    Color emptyColor = kClear;  ///< Shows where the fill has not reached.
    bool lit = true;
    bool additive = false;  ///< Brightens what is behind instead of covering it.
    bool onTop = false;     ///< Nothing in the world hides it.
    KR_FIELDS(color, emission, saturation, albedo, fill, fillAmount, emptyColor, lit, additive, onTop);

    // By one of the names above. Any other throws.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property) const;
    void SetColor(std::string_view property, Color value);

    bool IsOpaque() const { return color.a >= 1 && albedo >= 1 && fill == FillPath::None && !additive && !onTop; }

    void ReadJson(const Json& json, Reader& reader);
    bool operator==(const Material&) const = default;
};

}  // namespace engine
