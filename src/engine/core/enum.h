#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

/// Declares an `enum class` whose enumerators content and saves can name: `KR_ENUM(Rarity, Common, Rare = 2);`
/// It stands at namespace scope, and a value, where one is given, is a plain decimal number.
#define KR_ENUM(Name, ...)                                                              \
    enum class Name;                                                                    \
    [[maybe_unused]] constexpr const char* EnumeratorsOf(Name) { return #__VA_ARGS__; } \
    enum class Name { __VA_ARGS__ }

namespace engine {

/// The names and values of one KR_ENUM.
class EnumNames {
public:
    struct Enumerator {
        std::string name;
        int value;
    };

    explicit EnumNames(std::string_view declaration);

    const std::vector<Enumerator>& All() const { return _enumerators; }
    std::optional<int> ValueOf(std::string_view name) const;
    /// Empty for a value without a name.
    std::string_view NameOf(int value) const;

private:
    std::vector<Enumerator> _enumerators;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    EnumeratorsOf(value);
};

template <NamedEnum E>
const EnumNames& NamesOf() {
    static const EnumNames names(EnumeratorsOf(E{}));
    return names;
}

template <NamedEnum E>
std::string_view EnumName(E value) {
    return NamesOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = NamesOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// In declaration order.
template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& enumerator : NamesOf<E>().All()) values.push_back(static_cast<E>(enumerator.value));
    return values;
}

}  // namespace engine
