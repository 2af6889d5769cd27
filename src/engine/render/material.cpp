/*
 * Reaches a material's numbers and colours by name and reads one from JSON. A name becomes a
 * pointer to a member, which getter and setter both use, so they accept the same names and fail on
 * others.
 */
#include "engine/render/material.h"

#include "engine/assets/asset.h"
#include "engine/assets/type_of.h"

namespace engine {
namespace {

float Material::*FloatNamed(std::string_view property) {
    if (property == Material::kFillAmount) return &Material::fillAmount;
    if (property == Material::kAlbedo) return &Material::albedo;
    Fail("A material has no number '{}'", property);
}

Color Material::*ColorNamed(std::string_view property) {
    if (property == Material::kColor) return &Material::color;
    if (property == Material::kEmission) return &Material::emission;
    Fail("A material has no colour '{}'", property);
}

}  // namespace

float Material::GetFloat(std::string_view property) const { return this->*FloatNamed(property); }
void Material::SetFloat(std::string_view property, float value) { this->*FloatNamed(property) = value; }
Color Material::GetColor(std::string_view property) const { return this->*ColorNamed(property); }
void Material::SetColor(std::string_view property, Color value) { this->*ColorNamed(property) = value; }

// A string is the key of a material asset, whose value is copied here, so later changes to this
// one leave the asset alone.
void Material::ReadJson(const Json& json, Reader& reader) {
    if (json.IsString()) {
        *this = *Asset<Material>::Load(json.AsString());
    } else {
        reader.ReadFields(*this, json);
    }
}

}  // namespace engine
