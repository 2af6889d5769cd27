/*
 * Reads a sprite from its JSON and resolves each layer's icon or character to one code point, so
 * that painting needs no lookup by name.
 */
#include "engine/ui/sprite.h"

#include "engine/assets/type_of.h"
#include "engine/core/utf8.h"
#include "engine/ui/fonts.h"
#include "engine/ui/model_picture.h"

namespace engine {

void SpriteLayer::ReadJson(const Json& json, Reader& reader) {
    if (json.IsString()) {
        icon = json.AsString();
    } else {
        reader.ReadFields(*this, json);
    }
    std::string_view text = character;
    // An icon wins over a character when both are written.
    if (icon.empty()) {
        glyph = TakeCodePoint(text);
        return;
    }
    try {
        glyph = Fonts::Get().IconNamed(icon);
    } catch (const Error& error) {
        // Where the name was written, which may be the file that gave a widget its parameter.
        const Json* name = json.IsObject() ? json.Find("icon") : &json;
        (name ? *name : json).Fail("{}", error.what());
    }
}

Sprite Sprite::Icon(const std::string& name) { return FromJson<Sprite>(name); }

void Sprite::ReadJson(const Json& json, Reader& reader) {
    *this = {};
    if (json.IsNull()) return;
    const std::span<const Json> written = json.IsArray() ? std::span(json.Items()) : std::span(&json, 1);
    auto layers = std::make_shared<std::vector<SpriteLayer>>(written.size());
    for (std::size_t i = 0; i < written.size(); ++i) reader.Read((*layers)[i], written[i]);
    // Set only once every layer has been read; if reading one throws, the sprite stays empty.
    _layers = std::move(layers);
    // Equality compares this text, so a lone layer and a list holding just that layer paint alike
    // but are unequal.
    _description = std::make_shared<std::string>(json.Dump());
}

}  // namespace engine
