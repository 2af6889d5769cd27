/*
 * Moves lists, maps, boxes and references between memory and JSON, or from one object to another,
 * without knowing their C++ types. Each class reaches its container through the functions in its
 * access table, and hands the elements to the Type that the table gives. Reading first resets the
 * target and then fills it in place.
 */
#include "engine/assets/container_types.h"

#include <charconv>

#include "engine/assets/reader.h"
#include "engine/assets/type_registry.h"
#include "engine/core/identifier.h"
#include "engine/core/type_name.h"

namespace engine {
namespace {

constexpr std::string_view kTypeKey = "type";

bool IsAbsentSavedIdentifier(const Json& key) {
    return key.IsNull() || Identifier::FromSavedText(key.AsString()).IsAbsent();
}

}  // namespace

void ListType::Read(void* list, const Json& json, Reader& reader) const {
    const std::vector<Json>& items = json.Items();
    _access.reset(list, items.size());
    // A vector now has as many elements as the JSON. Only a fixed array can differ, so a list of 2
    // for an array of 3 fails here.
    if (_access.size(list) != items.size()) json.Fail("expected a list of {}", _access.size(list));
    for (std::size_t i = 0; i < items.size(); ++i) reader.Read(_access.element(), _access.at(list, i), items[i]);
}

Json ListType::Write(const void* list) const {
    Json json = Json::Array();
    for (std::size_t i = 0; i < _access.size(list); ++i) json.Append(_access.element().Write(_access.at(list, i)));
    return json;
}

void ListType::Copy(const void* from, void* to, const CopyMap& copies) const {
    _access.reset(to, _access.size(from));
    for (std::size_t i = 0; i < _access.size(from); ++i) {
        _access.element().Copy(_access.at(from, i), _access.at(to, i), copies);
    }
}

void MapType::Read(void* map, const Json& json, Reader& reader) const {
    if (reader.IsSaved() && _access.keys == Keys::Identifiers) {
        _access.reset(map, json.Items().size());
        for (const Json& entry : json.Items()) {
            const Json* key = entry.Find("Key");
            // An entry without a key, or with an absent identifier, is dropped rather than
            // refused.
            if (key && !IsAbsentSavedIdentifier(*key)) ReadEntry(map, *key, entry.At("Value"), reader);
        }
        return;
    }
    _access.reset(map, json.Members().size());
    for (const Json::Member& member : json.Members()) {
        reader.Attempt(member.value, [&] { ReadEntry(map, KeyOf(member), member.value, reader); });
    }
}

void MapType::ReadEntry(void* map, const Json& key, const Json& value, Reader& reader) const {
    // The key is read first, and the value then goes straight into its slot in the map. Keys are
    // compared once they are read: as integers, "1" and "01" collide.
    void* added = _access.add(map, [&](void* newKey) { _access.key().Read(newKey, key, reader); });
    if (!added) key.Fail("the key {} stands here twice", key.Dump());
    reader.Read(_access.value(), added, value);
}

// JSON member names are text, so for integer keys "12" becomes the number 12. Text that is not a
// number to its last character, such as "12a", or that overflows stays text for the key's own type
// to judge. The key has no place of its own and takes that of its value.
Json MapType::KeyOf(const Json::Member& member) const {
    Json key = member.key;
    if (_access.keys == Keys::Integers) {
        const char* end = member.key.data() + member.key.size();
        std::int64_t number = 0;
        const auto result = std::from_chars(member.key.data(), end, number);
        if (result.ec == std::errc() && result.ptr == end) key = number;
    }
    key.SetPlace(member.value);
    return key;
}

Json MapType::Write(const void* map) const {
    Json json = _access.keys == Keys::Identifiers ? Json::Array() : Json::Object();
    _access.visit(map, [&](const void* key, const void* value) {
        Json name = _access.key().Write(key);
        if (json.IsObject()) {
            // A key that is not text is dumped: 12 becomes the name "12", which KeyOf turns back
            // into a number.
            json.Set(name.IsString() ? name.AsString() : name.Dump(), _access.value().Write(value));
        } else {
            Json& entry = json.Append(Json::Object());
            entry.Set("Key", std::move(name));
            entry.Set("Value", _access.value().Write(value));
        }
    });
    return json;
}

void MapType::Copy(const void* from, void* to, const CopyMap& copies) const {
    _access.reset(to, _access.size(from));
    _access.visit(from, [&](const void* key, const void* value) {
        void* added = _access.add(to, [&](void* newKey) { _access.key().Copy(key, newKey, copies); });
        _access.value().Copy(value, added, copies);
    });
}

void BoxType::Read(void* box, const Json& json, Reader& reader) const {
    _access.clear(box);
    if (json.IsNull()) return;
    // Read as the declared class: an optional or a plain class always, a class with virtual
    // functions when it is not abstract and the object names no type. The rest is read by name.
    if (!_access.adopt || (_access.emplace && json.IsObject() && !json.Find(kTypeKey))) {
        return reader.Read(_access.content(), _access.emplace(box), json);
    }
    if (json.IsObject()) return ReadNamed(box, json.At(kTypeKey), json, reader);
    // Here the JSON is the bare name of a type. The empty set of fields goes to the reader to
    // keep, as a local one would end with this call.
    Json noFields = Json::Object();
    noFields.SetPlace(json);
    ReadNamed(box, json, reader.Keep(std::move(noFields)), reader);
}

void BoxType::ReadNamed(void* box, const Json& name, const Json& fields, Reader& reader) const {
    const RegisteredType* type = TypeRegistry::Get().Find(name.AsString());
    if (!type) name.Fail("there is no type '{}'", name.AsString());
    std::unique_ptr<Object> object = type->create();
    // Taken before adopt, which gets the pointer by reference and may empty it. The cast to void
    // gives the start of the complete object, which need not be where its Object part lies.
    void* whole = dynamic_cast<void*>(object.get());
    if (!_access.adopt(box, object)) name.Fail("{} is not a {}", type->name, TypeName(*_access.name));
    type->record().Read(whole, fields, reader, kTypeKey);
}

// Asks the box for the type that it holds, so callers rule out an empty box first.
bool BoxType::HoldsDerived(const void* box) const { return _access.adopt && _access.heldType(box) != *_access.name; }

Json BoxType::Write(const void* box) const {
    if (!_access.get(box)) return {};
    if (!HoldsDerived(box)) return _access.content().Write(_access.get(box));
    const RegisteredType& type = TypeRegistry::Get().Of(_access.heldType(box));
    Json json = type.record().Write(_access.heldWhole(box));
    json.Members().insert(json.Members().begin(), {std::string(kTypeKey), type.name});
    return json;
}

void BoxType::Copy(const void* from, void* to, const CopyMap& copies) const {
    _access.clear(to);
    if (!_access.get(from)) return;
    if (!HoldsDerived(from)) return _access.content().Copy(_access.get(from), _access.emplace(to), copies);
    const RegisteredType& type = TypeRegistry::Get().Of(_access.heldType(from));
    std::unique_ptr<Object> copy = type.create();
    type.record().Copy(_access.heldWhole(from), dynamic_cast<void*>(copy.get()), copies);
    _access.adopt(to, copy);
}

void RefType::Read(void* ref, const Json& json, Reader& reader) const {
    _access.set(ref, nullptr);
    if (json.IsNull()) return;
    reader.Resolve(json, *_access.name, [ref, set = _access.set](Object& object) { return set(ref, &object); });
}

Json RefType::Write(const void*) const { Fail("A reference to a {} cannot be saved", TypeName(*_access.name)); }

void RefType::Copy(const void* from, void* to, const CopyMap& copies) const {
    Object* target = _access.get(from);
    // A target without an entry in `copies` is kept, so the copy then points at the same object as
    // the original.
    const auto copy = copies.find(target);
    _access.set(to, copy == copies.end() ? target : copy->second);
}

}  // namespace engine
