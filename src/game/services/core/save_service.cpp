#include "game/services/core/save_service.h"

#include <algorithm>
#include <cmath>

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

bool IsOutOfRange(double number) { return std::abs(number) > kLargestSavedNumber && std::floor(number) == number; }

/// The first whole number in the tree that is out of range.
const Json* FindOutOfRange(const Json& json) {
    if (json.IsNumber()) return IsOutOfRange(json.AsDouble()) ? &json : nullptr;
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            if (const Json* found = FindOutOfRange(item)) return found;
        }
    } else if (json.IsObject()) {
        for (const Json::Member& member : json.Members()) {
            if (const Json* found = FindOutOfRange(member.value)) return found;
        }
    }
    return nullptr;
}

std::string OutOfRangeReason(const Json& number) { return fmt::format("{} is out of range", number.Dump()); }

}  // namespace

int ISaveService::LoadInt(std::string_view key, int defaultValue) {
    const int value = Store().GetInt(key, defaultValue);
    if (!IsOutOfRange(value)) return value;
    Reject(key, OutOfRangeReason(value));
    return defaultValue;
}

bool ISaveService::ReadRecord(std::string_view key, const Type& type, void* record) {
    const std::string text = Store().GetText(key);
    if (!Has(key)) return false;
    try {
        Json json = Json::Parse(text, key);
        ForgetRetiredIdentifiers(json);
        if (const Json* number = FindOutOfRange(json)) throw Error(OutOfRangeReason(*number));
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
