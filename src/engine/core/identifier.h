#pragma once

#include <fmt/format.h>

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// Names a configurable thing: a GUID, which is its identity, and a path for people.
/// It is absent (the default), none (a blank or all-zero GUID) or set. Comparing or hashing it is one integer
/// operation.
class Identifier {
public:
    static constexpr const char* kZeroGuid = "00000000-0000-0000-0000-000000000000";
    static constexpr const char* kNoneName = "None";

    /// Texts that live as long as the program, from which a constant can be made.
    struct Literal {
        const char* id;
        const char* name;
    };

    constexpr Identifier() = default;
    constexpr explicit Identifier(Literal literal) : _key(KeyOf(literal.id)), _id(literal.id), _name(literal.name) {}
    Identifier(std::string_view id, std::string_view name);

    /// Reads the saved form, id "_" name. The name ends at the next "_"; a text without any is absent.
    static Identifier FromSavedText(std::string_view text);
    std::string ToSavedText() const;

    /// Both are empty when it is absent.
    constexpr std::string_view Id() const { return _id; }
    constexpr std::string_view Name() const { return _name; }

    constexpr bool IsAbsent() const { return _key == 0; }
    bool IsNone() const;
    bool IsSet() const { return !IsAbsent() && !IsNone(); }

    constexpr std::size_t Hash() const { return _key; }
    friend constexpr bool operator==(const Identifier& a, const Identifier& b) { return a._key == b._key; }

private:
    /// 64-bit FNV-1a; the catalog refuses two GUIDs with one key.
    static constexpr std::uint64_t KeyOf(const char* id) {
        std::uint64_t key = 0xCBF29CE484222325;
        for (; *id; ++id) key = (key ^ static_cast<unsigned char>(*id)) * 0x100000001B3;
        return key;
    }

    std::uint64_t _key = 0;
    const char* _id = "";
    const char* _name = "";
};

}  // namespace engine

/// An identifier prints as its path.
template <std::derived_from<engine::Identifier> Kind>
struct fmt::formatter<Kind> : fmt::formatter<std::string_view> {
    auto format(const engine::Identifier& identifier, auto& context) const {
        return fmt::formatter<std::string_view>::format(identifier.Name(), context);
    }
};
