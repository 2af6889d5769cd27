/*
 * Reads and writes progress through the store, and keeps the copies that saved values hold in
 * memory in step with it. Each saved value and its service point at each other, so moving or
 * destroying either one mends the other's side. When the store takes writes back, the service has
 * all its values read again. A record that cannot be read is set aside, and its caller gets the
 * default.
 */
#include "game/services/core/save_service.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/identifier_catalog.h"
#include "game/services/core/saved.h"

namespace game {
namespace {

bool IsRetiredIdentifier(const std::string& text) {
    const Identifier identifier = Identifier::FromSavedText(text);
    // Only the length and the places of the dashes are compared, so ordinary text is not taken for
    // an identifier.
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
        // Becomes null in place, so the other items of an array keep their positions.
        json = Json();
    }
}

// 100,000,000 passes and 100,000,001 does not, and likewise below zero. A number with a fraction
// passes at any size. Taking a double lets even the lowest int be negated.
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

SavedValue::SavedValue(SavedValue&& other) noexcept : _key(std::move(other._key)), _saves(other._saves) {
    if (!_saves) return;
    // The list holds addresses, so the new one takes the old one's place and the order stays.
    std::ranges::replace(_saves->_saved, &other, this);
    other._saves = nullptr;
}

SavedValue::~SavedValue() {
    if (_saves) std::erase(_saves->_saved, this);
}

ISaveService::~ISaveService() {
    // Values that live on must not reach into a service that is gone; using one from here on fails
    // in Saves.
    for (SavedValue* value : _saved) value->_saves = nullptr;
}

void SavedValue::Attach(ISaveService& saves) {
    if (_saves == &saves) return;
    if (_saves) std::erase(_saves->_saved, this);
    _saves = &saves;
    _saves->_saved.push_back(this);
    // One subscription serves the whole service. It captures the service and not this value, which
    // may be moved or destroyed sooner.
    if (std::exchange(_saves->_isFollowingStore, true)) return;
    // Reads every value, not only those that went back: a copy may have been changed before it was saved.
    _saves->Store().Restored.Subscribe(*_saves, [saves = _saves] { saves->Reread(); });
}

ISaveService& SavedValue::Saves() const {
    if (!_saves) Fail(R"(The saved "{}" is used before it was loaded)", _key);
    return *_saves;
}

void ISaveService::Reread() {
    // Walks a copy, as the list may change during a reread. One value that fails does not keep the
    // others from being read.
    for (SavedValue* saved : std::vector(_saved)) Guarded(saved->Key(), [&] { saved->Reread(); });
}

std::map<std::string, Preferences::Value, std::less<>> ISaveService::Copies() const {
    std::map<std::string, Preferences::Value, std::less<>> copies;
    // Of two values with the same key, the one listed first is kept.
    for (const SavedValue* saved : _saved) copies.emplace(saved->Key(), saved->Stored());
    return copies;
}

void ISaveService::Write(std::string_view key, const Preferences::Value& value) {
    if (const int* number = std::get_if<int>(&value)) {
        Store().SetInt(key, *number);
    } else if (const bool* flag = std::get_if<bool>(&value)) {
        Store().SetBool(key, *flag);
    } else {
        Store().SetText(key, std::get<std::string>(value));
    }
}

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
        // Thrown to the handler below, so that it is set aside just like text that does not parse.
        if (const Json* number = FindOutOfRange(json)) throw Error(OutOfRangeReason(*number));
        Reader reader(Reader::Form::Saved);
        // A failure may leave the record half filled, so Load uses it only when this method
        // returns true.
        reader.Read(type, record, json);
        reader.Finish();
        return true;
    } catch (const Error& error) {
        Reject(key, error.what());
        return false;
    }
}

}  // namespace game
