/*
 * Holds the behaviour of a JSON value: checked access by kind, changes to its items and members,
 * its place in the source, and writing it out as text. Accessors go through Expect, which throws
 * with the place when the kind is wrong, so code after such a call can use the matching field
 * directly. One set of fields serves every kind, and the kind tells which of them counts.
 */
#include "engine/assets/json.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/intern.h"
#include "engine/core/list.h"

namespace engine {
namespace {

// The names stand in the order of Json::Kind, which indexes them: Bool is 1 and gives "true or
// false". A new kind needs its name at the same position.
const char* Describe(Json::Kind kind) {
    constexpr std::array kNames{"null", "true or false", "a whole number", "a number", "a text", "a list", "an object"};
    return kNames[static_cast<int>(kind)];
}

/// The double that prints as the float does: 0.1, not 0.10000000149.
double Widen(float value) {
    const std::string shortest = fmt::format("{}", value);
    // Starts from the plain conversion, which from_chars leaves as it is if it cannot read the
    // text.
    double wide = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), wide);
    return wide;
}

void Quote(std::string_view value, std::string& text) {
    text += '"';
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            text += {'\\', c};
        } else if (c == '\n') {
            text += "\\n";
        } else if (static_cast<unsigned char>(c) < ' ') {
            text += fmt::format("\\u{:04x}", static_cast<int>(c));
        } else {
            text += c;
        }
    }
    text += '"';
}

}  // namespace

Json::Json(float value) : Json(Widen(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

// The old contents end up in the parameter and are destroyed with it. The place and the parameter
// name come over along with the value.
Json& Json::operator=(Json other) noexcept {
    swap(*this, other);
    return *this;
}

void swap(Json& one, Json& other) noexcept {
    // Fields gives a tuple of references, so swapping the tuples swaps the fields themselves. It
    // needs a name because tuple's swap takes an lvalue. A field left out of Fields would stay
    // behind in every assignment.
    auto theirs = other.Fields();
    one.Fields().swap(theirs);
}

Json Json::Array() {
    Json array;
    array._kind = Kind::Array;
    return array;
}

Json Json::Object() {
    Json object;
    object._kind = Kind::Object;
    return object;
}

bool Json::AsBool() const {
    Expect(Kind::Bool);
    return _integer != 0;
}

int Json::AsInt() const {
    // AsInt64 has already refused other kinds, so even 2.0 fails here. With a 32-bit int,
    // 3000000000 is a whole number but is refused as too large.
    if (!std::in_range<int>(AsInt64())) Fail("{} is too large", _integer);
    return static_cast<int>(_integer);
}

std::int64_t Json::AsInt64() const {
    Expect(Kind::Integer);
    return _integer;
}

float Json::AsFloat() const {
    const double value = AsDouble();
    // A double such as 1e39 lies beyond the range of float, where the cast would be undefined. The
    // test comes first for that reason.
    if (std::abs(value) > std::numeric_limits<float>::max()) Fail("{} is too large", value);
    return static_cast<float>(value);
}

double Json::AsDouble() const {
    // A whole number is accepted wherever a number is wanted, so content may write 2 for 2.0.
    // Beyond 2^53 the conversion may round.
    if (_kind == Kind::Integer) return static_cast<double>(_integer);
    Expect(Kind::Number);
    return _number;
}

const std::string& Json::AsString() const {
    Expect(Kind::String);
    return _text;
}

const std::vector<Json>& Json::Items() const {
    Expect(Kind::Array);
    return _items;
}

std::vector<Json>& Json::Items() {
    Expect(Kind::Array);
    return _items;
}

// The reference holds only until the list grows again, since that may move its items.
Json& Json::Append(Json item) { return Items().emplace_back(std::move(item)); }

const std::vector<Json::Member>& Json::Members() const {
    Expect(Kind::Object);
    return _members;
}

std::vector<Json::Member>& Json::Members() {
    Expect(Kind::Object);
    return _members;
}

const Json* Json::Find(std::string_view key) const {
    // Searches the members in order, and throws rather than returning null when this is no object.
    const Member* member = FindFirst(Members(), [&](const Member& m) { return m.key == key; });
    return member ? &member->value : nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
    const Json* value = Find(key);
    if (!value) Fail("'{}' is missing", key);
    return *value;
}

Json& Json::Set(std::string_view key, Json value) {
    // Find has also checked that this is an object, so the line below may add to the members
    // directly.
    if (Json* present = Find(key)) return *present = std::move(value);
    return _members.emplace_back(Member{std::string(key), std::move(value)}).value;
}

Json Json::Take(std::string_view key) {
    Json* present = Find(key);
    if (!present) return {};
    // Moved out before the erase, which destroys the member and would leave the pointer dangling.
    Json value = std::move(*present);
    std::erase_if(_members, [&](const Member& member) { return member.key == key; });
    return value;
}

std::string Json::Place() const { return _line > 0 ? fmt::format("{}:{}", _source, _line) : _source; }

// Only the pointer is kept, so the source must be interned or otherwise outlive every value that
// carries it.
void Json::SetPlace(const char* internedSource, int line) {
    _source = internedSource;
    _line = line;
}

void Json::SetParameter(std::string_view name) {
    if (!_parameter) _parameter = Intern(name);
}

std::string Json::Dump() const {
    std::string text;
    DumpTo(text);
    return text;
}

void Json::DumpTo(std::string& text) const {
    switch (_kind) {
        case Kind::Null: text += "null"; break;
        case Kind::Bool: text += _integer ? "true" : "false"; break;
        case Kind::Integer: text += std::to_string(_integer); break;
        // JSON has no way to write infinity or NaN, so these become null.
        case Kind::Number: text += std::isfinite(_number) ? fmt::format("{}", _number) : "null"; break;
        case Kind::String: Quote(_text, text); break;
        case Kind::Array:
            text += '[';
            for (const Json& item : _items) {
                // The first item is told by its address, so each later one gets a comma before it
                // and none trails.
                if (&item != _items.data()) text += ',';
                item.DumpTo(text);
            }
            text += ']';
            break;
        case Kind::Object:
            text += '{';
            for (const Member& member : _members) {
                if (&member != _members.data()) text += ',';
                Quote(member.key, text);
                text += ':';
                member.value.DumpTo(text);
            }
            text += '}';
            break;
    }
}

std::string Json::Described() const { return IsArray() ? fmt::format("a list of {}", _items.size()) : Describe(_kind); }

void Json::Expect(Kind kind) const {
    if (_kind != kind) Fail("expected {}, found {}", Describe(kind), Describe(_kind));
}

void Json::Throw(fmt::string_view format, fmt::format_args args) const {
    throw JsonError(Place() + ": " + fmt::vformat(format, args));
}

const Json* Follow(const Json* json, const std::vector<std::string_view>& path) {
    // Once null, the result stays null through the remaining names. The test for an object keeps
    // Find from throwing on a text or a list midway. An empty path gives `json` itself.
    for (const std::string_view key : path) json = json && json->IsObject() ? json->Find(key) : nullptr;
    return json;
}

}  // namespace engine
