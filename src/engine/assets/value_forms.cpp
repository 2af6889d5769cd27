/*
 * Converts single values between JSON and C++: numbers, texts, vectors, colours, curves, dates,
 * enums and identifiers. A form that does not fit fails on the JSON node concerned, so the fault
 * points to its place. Enums and identifiers also look at the Reader, because saves and content
 * write them differently. An identifier that the catalog does not know gets a hint with its fault:
 * a near spelling, or else what a search of the content files turns up.
 */
#include "engine/assets/value_forms.h"

#include "engine/assets/content_files.h"
#include "engine/assets/identifier_catalog.h"
#include "engine/assets/reader.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/list.h"
#include "engine/core/type_name.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/math/rect.h"

namespace engine::value_forms {
namespace {

/// A record whose name, after those of the records around it, is the path, as the build names identifiers.
const Json* FindRecord(const Json& json, const std::vector<std::string_view>& path, std::size_t depth = 0) {
    // Lists add nothing to the path, so their items are searched at the same depth.
    if (json.IsArray()) {
        for (const Json& item : json.Items()) {
            if (const Json* found = FindRecord(item, path, depth)) return found;
        }
        return nullptr;
    }
    if (!json.IsObject()) return nullptr;
    const Json* name = json.Find("name");
    // An object counts as a record if it has a text for a name and also an id. Other objects are
    // walked through without using up a step of the path.
    const bool isRecord = name && name->IsString() && json.Find("id");
    if (isRecord) {
        // A record with another name ends this branch, since whatever lies inside would have that
        // name in its path. For "beasts/wolf", the record "beasts" raises the depth to 1 and
        // "wolf" inside it completes the path. The depth is this call's own copy, so neighbouring
        // records still start from theirs.
        if (depth >= path.size() || name->AsString() != path[depth]) return nullptr;
        if (++depth == path.size()) return name;
    }
    for (const auto& [key, value] : json.Members()) {
        if (const Json* found = FindRecord(value, path, depth)) return found;
    }
    return nullptr;
}

/// For an identifier that a file of the content folder has and the build does not: a record that was added without
/// building again, or a text in a file that nothing lists. Texts are the kind named apart, whose paths repeat those of
/// records.
std::string UnbuiltHint(const std::string& text, bool isText) {
    // The hint is an extra, so without the content files the fault goes out without it.
    if (!Module<ContentFiles>::Exists()) return "";
    ContentFiles& files = ContentFiles::Get();
    std::vector<std::string_view> path;
    // Runs up to and including the size, so a text that ends in a slash gives a last, empty step:
    // "a/b" gives "a" and "b", "a/" gives "a" and "". A search that finds no slash is cut to the
    // size, and `from` then passes it and ends the loop.
    for (std::size_t from = 0; from <= text.size();) {
        const std::size_t to = std::min(text.find('/', from), text.size());
        path.push_back(std::string_view(text).substr(from, to - from));
        from = to + 1;
    }
    // Texts and records are looked for in separate sets of files, since the same path can occur in
    // both.
    for (const std::string& key : files.List(isText ? "text" : "databases")) {
        try {
            const Json& file = files.Parsed(key);
            if (!isText) {
                if (const Json* record = FindRecord(file, path)) {
                    return fmt::format(
                        ": {} has it, but the build does not know it yet: build again after adding a "
                        "record (cmake --build build)",
                        record->Place());
                }
            } else if (const Json* member = Follow(&file, path); member && member->IsObject()) {
                return fmt::format(
                    ": {} has it, but no file that is read lists {}.json (the texts are listed in "
                    "databases/localization.json)",
                    member->Place(), key);
            }
        } catch (const Error&) {  // A file that cannot be read says so where it is loaded.
        }
    }
    return "";
}

template <glm::length_t N>
glm::vec<N, float> ReadVector(const Json& json) {
    // A single number fills all the parts: 2 read as a Vec3 is (2, 2, 2). A list must have exactly
    // N numbers.
    if (json.IsNumber()) return glm::vec<N, float>(json.AsFloat());
    if (!json.IsArray() || Count(json.Items()) != N) {
        json.Fail("expected a number or a list of {} numbers, found {}", N, json.Described());
    }
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = json.Items()[i].AsFloat();
    return vector;
}

template <glm::length_t N>
Json WriteVector(glm::vec<N, float> vector) {
    Json json = Json::Array();
    for (int i = 0; i < N; ++i) json.Append(vector[i]);
    return json;
}

// The forms that use this are read by hand, without the check for unknown fields in
// Reader::ReadFields. It stops at the first key that is not allowed and reports it at that key's
// value.
void AllowOnly(const Json& json, std::initializer_list<std::string_view> keys) {
    for (const auto& [key, value] : json.Members()) {
        if (!Contains(keys, key)) value.Fail("'{}' is none of {}", key, fmt::join(keys, ", "));
    }
}

std::vector<CurveKey> ReadKeys(const Json& json) {
    std::vector<CurveKey> keys;
    for (const Json& item : json.Items()) {
        // A key has four numbers, or two with the rest left at CurveKey's defaults. A list of
        // three takes the second branch, where ReadVector refuses it.
        if (item.Items().size() == 4) {
            const Vec4 key = ReadVector<4>(item);
            keys.push_back({key.x, key.y, key.z, key.w});
        } else {
            const Vec2 key = ReadVector<2>(item);
            keys.push_back({key.x, key.y});
        }
    }
    return keys;
}

int ReadName(const EnumNames& names, const Json& json) {
    if (const auto value = names.ValueOf(json.AsString())) return *value;
    // The known names are gathered just for the message, once the lookup has failed.
    std::vector<std::string_view> known;
    for (const auto& enumerator : names.All()) known.push_back(enumerator.name);
    json.Fail("'{}' is none of {}", json.AsString(), fmt::join(known, ", "));
}

}  // namespace

void Read(bool& value, const Json& json) { value = json.AsBool(); }
void Read(int& value, const Json& json) { value = json.AsInt(); }
void Read(std::int64_t& value, const Json& json) { value = json.AsInt64(); }
void Read(float& value, const Json& json) { value = json.AsFloat(); }
void Read(double& value, const Json& json) { value = json.AsDouble(); }
void Read(std::string& value, const Json& json) { value = json.AsString(); }
void Read(Json& value, const Json& json) { value = json; }
void Read(Vec2& value, const Json& json) { value = ReadVector<2>(json); }
void Read(Vec3& value, const Json& json) { value = ReadVector<3>(json); }
void Read(Vec4& value, const Json& json) { value = ReadVector<4>(json); }
// A rotation is written as Euler angles. ToEuler may give other angles for the same rotation, so a
// saved value need not repeat the numbers that were read.
void Read(Quat& value, const Json& json) { value = FromEuler(ReadVector<3>(json)); }

void Read(std::vector<bool>& value, const Json& json) {
    // Emptied first, because the items are appended and a default value may hold some already.
    value.clear();
    for (const Json& item : json.Items()) value.push_back(item.AsBool());
}

void Read(Color& value, const Json& json) {
    if (json.IsArray()) {
        // Three channels get an alpha of 1, so [1, 0, 0] becomes (1, 0, 0, 1). Any other length
        // must be four.
        const Vec4 channels = json.Items().size() == 3 ? Vec4(ReadVector<3>(json), 1) : ReadVector<4>(json);
        value = {channels.x, channels.y, channels.z, channels.w};
        return;
    }
    const std::optional<Color> color = ParseColor(json.AsString());
    if (!color) json.Fail("'{}' is not a colour such as #FF8800", json.AsString());
    value = *color;
}

void Read(Rect& value, const Json& json) {
    const Vec4 parts = ReadVector<4>(json);
    value = {parts.x, parts.y, parts.z, parts.w};
}

void Read(Bounds& value, const Json& json) {
    AllowOnly(json, {"center", "size"});
    const Json* center = json.Find("center");
    // The centre may be left out and is then kZero; the size has no such default.
    value = Bounds::FromSize(center ? ReadVector<3>(*center) : kZero, ReadVector<3>(json.At("size")));
}

void Read(Curve& value, const Json& json) {
    // The short forms carry no options: a number is a constant curve and a list is its keys. The
    // object form adds the wrap and the choice of linear.
    if (!json.IsObject()) {
        value = json.IsNumber() ? Curve::Constant(json.AsFloat()) : Curve(ReadKeys(json));
        return;
    }
    // The number found for a name is cast straight to CurveWrap, so the order here must match that
    // enum.
    static const EnumNames kWraps("Hold, Loop, PingPong");
    AllowOnly(json, {"keys", "wrap", "linear"});
    const Json* wrapName = json.Find("wrap");
    const Json* linear = json.Find("linear");
    const auto wrap = wrapName ? static_cast<CurveWrap>(ReadName(kWraps, *wrapName)) : CurveWrap::Hold;
    std::vector<CurveKey> keys = ReadKeys(json.At("keys"));
    // Leaving `linear` out is the same as writing false.
    value = linear && linear->AsBool() ? Curve::Linear(std::move(keys), wrap) : Curve(std::move(keys), wrap);
}

void Read(DateTime& value, const Json& json) {
    const std::optional<DateTime> moment = DateTime::Parse(json.AsString());
    if (!moment) json.Fail("'{}' is not a date and time such as 2030-01-31T09:00", json.AsString());
    value = *moment;
}

Json Write(const Json& value) { return value; }
Json Write(const Vec2& value) { return WriteVector(value); }
Json Write(const Vec3& value) { return WriteVector(value); }
Json Write(const Vec4& value) { return WriteVector(value); }
Json Write(const Quat& value) { return WriteVector(ToEuler(value)); }
// A colour goes out as four channels even if it was read from text, and Read takes that list back.
Json Write(const Color& value) { return WriteVector(Vec4(value.r, value.g, value.b, value.a)); }
Json Write(const DateTime& value) { return value.ToString(); }

Json Write(const std::vector<bool>& value) {
    Json json = Json::Array();
    for (const bool flag : value) json.Append(flag);
    return json;
}

void FailUnsavable(const std::type_info& type) { Fail("A {} cannot be saved", TypeName(type)); }

int ReadEnum(const EnumNames& names, const Json& json, const Reader& reader) {
    // A number is accepted in a save if it belongs to a known enumerator. In content, or for an
    // unknown number, the value goes to ReadName and has to be one of the names. AsInt comes after
    // the test that makes sure there is a number.
    const bool byNumber = reader.IsSaved() && json.IsNumber() && !names.NameOf(json.AsInt()).empty();
    return byNumber ? json.AsInt() : ReadName(names, json);
}

Json WriteEnum(const EnumNames& names, int value) {
    const std::string_view name = names.NameOf(value);
    // A value that has no enumerator is written as its bare number.
    return name.empty() ? Json(value) : Json(name);
}

Identifier ReadIdentifier(const std::type_info& kind, const Json& json, const Reader& reader) {
    // Null is the absent identifier in both forms, and WriteIdentifier writes it that way.
    if (json.IsNull()) return {};
    const std::string& text = json.AsString();
    // Saves leave here, before the catalog is asked, so their identifiers are neither looked up by
    // path nor noted as used.
    if (reader.IsSaved()) return Identifier::FromSavedText(text);
    // Tested ahead of the lookup, so the name for none needs no entry in the catalog.
    if (text == Identifier::kNoneName) return {Identifier::kZeroGuid, text};
    IdentifierCatalog& catalog = IdentifierCatalog::Get();
    const Identifier identifier = catalog.Find(kind, text);
    if (identifier.IsAbsent()) {
        const std::string hint = catalog.Nearest(kind, text);
        // The content files are searched only if no near spelling was found, as that may mean
        // going through many files.
        const std::string why = hint.empty() ? UnbuiltHint(text, catalog.IsNamedApart(kind)) : ": " + hint;
        json.Fail("there is no {} '{}'{}", catalog.NounOf(kind), text, why);
    }
    // Noted after the lookup has succeeded, so a misspelt path never counts as a use.
    if (catalog.KeepsUses()) catalog.NoteUse(kind, identifier, json.Place());
    return identifier;
}

Json WriteIdentifier(const Identifier& identifier) {
    return identifier.IsAbsent() ? Json() : Json(identifier.ToSavedText());
}

}  // namespace engine::value_forms
