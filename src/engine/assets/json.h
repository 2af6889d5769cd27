#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/core/error.h"

namespace engine {

/// An Error that already names its place in a JSON text.
class JsonError : public Error {
public:
    using Error::Error;
};

/// A JSON value that keeps the order of its members and remembers where it was written.
/// Asking a value for what it is not throws a JsonError.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Number, String, Array, Object };
    struct Member;

    Json() = default;
    Json(bool value);
    Json(int value);
    Json(std::int64_t value);
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    /// By value, so that a value can be replaced by one of its own members, which is copied or moved out first.
    Json& operator=(Json other) noexcept;
    ~Json();

    friend void swap(Json& one, Json& other) noexcept;

    static Json Array();
    static Json Object();

    /// `source` names the text in errors, as a file name does.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// On one line, without blanks.
    std::string Dump() const;

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }
    /// What it is, in a fault: "a text", "a list of 2".
    std::string Described() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    Json& Append(Json item);

    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    const Json& At(std::string_view key) const;
    /// A member that is replaced keeps its place.
    Json& Set(std::string_view key, Json value);
    /// Removes a member and returns it; null when there is none.
    Json Take(std::string_view key);

    /// "templates/guard.json:12".
    std::string Place() const;
    void SetPlace(const char* internedSource, int line);
    void SetPlace(const Json& like) { SetPlace(like._source, like._line); }

    /// The parameter of a file that this value was given for, such as "health": the name that its author wrote it
    /// under, where the field that reads it has another. Empty for a value that was written where it is read.
    std::string_view Parameter() const { return _parameter ? _parameter : ""; }
    /// A value keeps the first name that it was given for.
    void SetParameter(std::string_view name);

    /// Refuses this value, naming its place.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Throw(format, fmt::make_format_args(args...));
    }

private:
    /// Every field, for swap: the one list of them besides their declarations.
    auto Fields() { return std::tie(_kind, _line, _source, _parameter, _integer, _number, _text, _items, _members); }
    void Expect(Kind kind) const;
    void DumpTo(std::string& text) const;
    [[noreturn]] void Throw(fmt::string_view format, fmt::format_args args) const;

    Kind _kind = Kind::Null;
    int _line = 0;
    const char* _source = "JSON";
    const char* _parameter = nullptr;
    std::int64_t _integer = 0;
    double _number = 0;
    std::string _text;
    std::vector<Json> _items;
    std::vector<Member> _members;
};

struct Json::Member {
    std::string key;
    Json value;
};

/// The value at the end of the members' names from `json`, or null where one is missing or `json` is null.
const Json* Follow(const Json* json, const std::vector<std::string_view>& path);

// Defined here, where a member is complete, since each of them also makes the empty list of members.
inline Json::Json(bool value) : _kind(Kind::Bool), _integer(value) {}
inline Json::Json(int value) : Json(std::int64_t{value}) {}
inline Json::Json(std::int64_t value) : _kind(Kind::Integer), _integer(value) {}
inline Json::Json(double value) : _kind(Kind::Number), _number(value) {}
inline Json::Json(std::string value) : _kind(Kind::String), _text(std::move(value)) {}
inline Json::Json(std::string_view value) : Json(std::string(value)) {}
inline Json::Json(const char* value) : Json(std::string(value)) {}

}  // namespace engine
