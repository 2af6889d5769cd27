/*
 * Overlays JSON text on a live database, and turns a field name into a place in its content file.
 */
#include "korvane/core/database.h"

#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/core/text.h"

namespace korvane {

void KRDatabase::UpdateRemoteData(const std::string& jsonData) {
    const Json json = Json::Parse(jsonData, Title());
    Reader reader(Reader::Form::Overwrite);
    // Both typeid and the cast to void* resolve to the most derived object, so the field offsets
    // of that class's record fit the address.
    reader.Read(TypeRegistry::Get().Of(typeid(*this)).record(), dynamic_cast<void*>(this), json);
    reader.Finish();
}

std::string KRDatabase::Place(std::string_view field, std::string_view recordId) const {
    if (_source.empty()) return fmt::format("{} ({})", Title(), field);
    const Json file = ContentFiles::Get().Read(_source);
    const Json* nearest = recordId.empty() ? &file : FindRecord(file, recordId);
    if (!nearest) nearest = &file;
    // The walk stops at the first missing name: for "a.b" in a file that has only "a", the place
    // of "a" is given.
    for (const std::string& name : Split(field, ".")) {
        const Json* member = Follow(nearest, {name});
        if (!member) break;
        nearest = member;
    }
    return fmt::format("{} ({})", nearest->Place(), field);
}

const Json* FindRecord(const Json& json, std::string_view id) {
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            if (const Json* record = FindRecord(item, id)) return record;
        }
    } else if (json.IsObject()) {
        // An object's own id is tested before its members, so the outer one wins when an id
        // repeats.
        if (const Json* own = json.Find("id"); own && own->IsString() && own->AsString() == id) return &json;
        for (const auto& [name, value] : json.Members()) {
            if (const Json* record = FindRecord(value, id)) return record;
        }
    }
    return nullptr;
}

}  // namespace korvane
