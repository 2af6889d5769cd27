#include "game/services/core/save_service.h"

#include <algorithm>

#include "engine/assets/identifier_catalog.h"

namespace game {
namespace {

bool IsRetiredIdentifier(const std::string& text) {
    const Identifier identifier = Identifier::FromSavedText(text);
    const auto alike = [](char a, char b) { return (a == '-') == (b == '-'); };
    const bool hasGuid = std::ranges::equal(identifier.Id(), std::string_view(Identifier::kZeroGuid), alike);
    return hasGuid && identifier.IsSet() && !IdentifierCatalog::Get().Contains(identifier);
}

void ForgetRetiredIdentifiers(Json& json) {
    if (json.IsArray()) {
        for (Json& item : json.Items()) ForgetRetiredIdentifiers(item);
    } else if (json.IsObject()) {
        for (Json::Member& member : json.Members()) ForgetRetiredIdentifiers(member.value);
    } else if (json.IsString() && IsRetiredIdentifier(json.AsString())) {
        json = Json();
    }
}

}  // namespace

bool ISaveService::ReadRecord(std::string_view key, const Type& type, void* record) {
    const std::string text = Store().GetText(key);
    if (!Has(key)) return false;
    try {
        Json json = Json::Parse(text, key);
        ForgetRetiredIdentifiers(json);
        Reader reader(Reader::Form::Saved);
        reader.Read(type, record, json);
        reader.Finish();
        return true;
    } catch (const Error& error) {
        Reject(key, error.what());
        return false;
    }
}

}  // namespace game
