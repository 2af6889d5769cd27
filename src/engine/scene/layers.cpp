/*
 * Turns layer names and numbers into masks, loading the table of names at the first lookup.
 */
#include "engine/scene/layers.h"

#include "engine/assets/content_files.h"

namespace engine {

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names) mask = mask | Of(Layers::Named(name));
    return mask;
}

void LayerMask::ReadJson(const Json& json, Reader&) {
    if (!json.IsArray()) {
        *this = json.AsString() == "Everything" ? Everything() : Of(Layers::Read(json));
        return;
    }
    *this = {};
    // Layers add up, and an empty list gives an empty mask.
    for (const Json& layer : json.Items()) *this = *this | Of(Layers::Read(layer));
}

int Layers::Named(std::string_view name) {
    Layers& layers = Get();
    if (layers._byName.empty()) layers.Load();
    const int* layer = layers._byName.Find(std::string(name));
    if (!layer) Fail("there is no layer '{}'", name);
    return *layer;
}

int Layers::Read(const Json& json) {
    if (json.IsString()) return Named(json.AsString());
    // Keeps the shift in LayerMask::Of within its 32 bits.
    if (json.AsInt() < 0 || json.AsInt() >= kCount) json.Fail("a layer is 0 to {}", kCount - 1);
    return json.AsInt();
}

void Layers::Load() {
    // Comes before the file is read: a layer there may be given by another's name, and Named would
    // start loading again if the table were still empty.
    _byName["Default"] = 0;
    if (!ContentFiles::Get().Exists("layers")) return;
    const Json names = ContentFiles::Get().Read("layers");
    for (const auto& [name, layer] : names.Members()) _byName[name] = Read(layer);
}

}  // namespace engine
