/*
 * Chooses the Type object that handles a C++ type and makes it once, on first use. TypeOf takes
 * the RecordType of a class that lists fields, and otherwise the result of the Describe overload
 * that fits. Containers are described by small functions on void pointers, together with the
 * TypeOf function of what they hold, so nested types are looked up when needed. ReadInto,
 * FromJson, ToJson and CopyFields are the typed entry points, and reading through them ends with
 * Reader::Finish, which throws the collected faults.
 */
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/assets/container_types.h"
#include "engine/assets/reader.h"
#include "engine/assets/record_type.h"
#include "engine/assets/value_forms.h"
#include "engine/core/enum.h"
#include "engine/core/identifier.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

namespace engine {
namespace detail {

// Nothing checks the cast: T must be the type whose address became the void pointer. Const is
// dropped for both uses, so an accessor that was given a const value must not change it.
template <class T>
T& As(const void* value) {
    return *static_cast<T*>(const_cast<void*>(value));
}

// The overloads take a non-const reference, so number conversions do not count: a short does not
// pass as an int.
template <class T>
concept PlainValue = requires(T& value, const Json& json) {
    value_forms::Read(value, json);
};

/// Anything that is copied by assignment and whose JSON form is one function.
template <class T>
class ValueType final : public Type {
    void Read(void* value, const Json& json, [[maybe_unused]] Reader& reader) const override {
        // The order decides for types that fit several branches. Enums and identifiers come first
        // because they need the reader to tell saves from content.
        if constexpr (NamedEnum<T>) {
            As<T>(value) = static_cast<T>(value_forms::ReadEnum(NamesOf<T>(), json, reader));
        } else if constexpr (std::derived_from<T, Identifier>) {
            // Just the Identifier part is assigned, so the kind to look up travels separately as
            // typeid(T).
            As<Identifier>(static_cast<T*>(value)) = value_forms::ReadIdentifier(typeid(T), json, reader);
        } else if constexpr (PlainValue<T>) {
            value_forms::Read(As<T>(value), json);
        } else {
            As<T>(value).ReadJson(json, reader);
        }
    }

    Json Write([[maybe_unused]] const void* value) const override {
        if constexpr (NamedEnum<T>) {
            return value_forms::WriteEnum(NamesOf<T>(), static_cast<int>(As<T>(value)));
        } else if constexpr (std::derived_from<T, Identifier>) {
            return value_forms::WriteIdentifier(As<T>(value));
        } else if constexpr (requires(T & v) { v.ToJson(); }) {
            // A type's own ToJson is preferred to the plain form, while Read asks for the plain
            // form before ReadJson.
            return As<T>(value).ToJson();
        } else if constexpr (PlainValue<T> && requires(T & v) { value_forms::Write(v); }) {
            return value_forms::Write(As<T>(value));
        } else {
            // A type that can be read but has no written form still compiles, and fails when a
            // value of it is saved.
            value_forms::FailUnsavable(typeid(T));
        }
    }

    void Copy(const void* from, void* to, const CopyMap&) const override { As<T>(to) = As<T>(from); }

    bool IsRequired() const override {
        // The constant's presence decides; its value is not looked at.
        return requires { T::kRequiredInContent; };
    }
};

// Serves vectors and fixed arrays. The `at` function needs the address of an element, which
// std::vector<bool> cannot give, so the overload below refuses that type and it is handled as a
// plain value.
template <class List>
ListType DescribeList() {
    return ListType({
        .element = TypeOf<typename List::value_type>,
        .size = [](const void* list) { return As<List>(list).size(); },
        .reset =
            [](void* list, [[maybe_unused]] std::size_t count) {
                // For a count of 3 a vector becomes three default elements. An array is an
                // aggregate of fixed size: it gets default elements, ignores the count, and may
                // end up with a size other than the one asked for.
                if constexpr (requires { List(count); } && !std::is_aggregate_v<List>) {
                    As<List>(list) = List(count);
                } else {
                    As<List>(list) = List();
                }
            },
        .at = [](const void* list, std::size_t index) -> void* { return &As<List>(list)[index]; },
    });
}

// Describes an optional or an owning pointer. The functions that do not apply to the pair of Box
// and T are left unset.
template <class Box, class T>
BoxType DescribeBox() {
    BoxType::Access access{
        .name = &typeid(T),
        .clear = [](void* box) { As<Box>(box).reset(); },
        .get = [](const void* box) -> const void* { return As<Box>(box) ? &*As<Box>(box) : nullptr; },
    };
    // An optional cannot hold an abstract class, so int takes its place in the comparison. The box
    // is then a pointer, and the answer is false.
    constexpr bool kIsOptional = std::is_same_v<Box, std::optional<std::conditional_t<std::is_abstract_v<T>, int, T>>>;
    if constexpr (kIsOptional) {
        access.content = TypeOf<T>;
        access.emplace = [](void* box) -> void* { return &As<Box>(box).emplace(); };
    } else if constexpr (std::is_default_constructible_v<T> &&
                         (FieldAccess::kListsFields<T> || !std::is_polymorphic_v<T>)) {
        // A pointer gets this when T can be made without arguments and either lists its fields or
        // is not polymorphic. A polymorphic class without a list can only be filled through
        // `adopt`.
        access.content = TypeOf<T>;
        // A shared_ptr also accepts a unique_ptr by assignment, so one line serves both.
        access.emplace = [](void* box) -> void* { return (As<Box>(box) = std::make_unique<T>()).get(); };
    }
    if constexpr (!kIsOptional && std::is_polymorphic_v<T>) {
        access.adopt = [](void* box, std::unique_ptr<Object>& object) {
            // The cast is tried before ownership is given up. On false the caller still owns the
            // object; after a release, a failed cast would lose it.
            if (!dynamic_cast<T*>(object.get())) return false;
            As<Box>(box).reset(dynamic_cast<T*>(object.release()));
            return true;
        };
        // typeid of a reference to a polymorphic object gives its actual class and not T. The box
        // must hold something here.
        access.heldType = [](const void* box) -> const std::type_info& {
            const T& held = *As<Box>(box);
            return typeid(held);
        };
        // Casting to const void* gives the start of the whole object, which differs from the T*
        // when T is, say, a second base. Offsets measured on the actual class count from that
        // start.
        access.heldWhole = [](const void* box) { return dynamic_cast<const void*>(As<Box>(box).get()); };
    }
    return BoxType(access);
}

// One overload for each family of types; the pointer only selects it.

template <class T>
requires(!std::is_same_v<T, bool>) ListType Describe(std::vector<T>*) { return DescribeList<std::vector<T>>(); }

template <class T, std::size_t N>
ListType Describe(std::array<T, N>*) {
    return DescribeList<std::array<T, N>>();
}

template <class T>
BoxType Describe(std::optional<T>*) {
    return DescribeBox<std::optional<T>, T>();
}

template <class T>
BoxType Describe(std::unique_ptr<T>*) {
    return DescribeBox<std::unique_ptr<T>, T>();
}

template <class T>
BoxType Describe(std::shared_ptr<T>*) {
    return DescribeBox<std::shared_ptr<T>, T>();
}

template <class Key, class Value>
MapType Describe(OrderedMap<Key, Value>*) {
    using Map = OrderedMap<Key, Value>;
    using enum MapType::Keys;
    // Keys that are neither identifiers nor integers are handled as texts.
    return MapType({
        .keys = std::derived_from<Key, Identifier> ? Identifiers
                : std::is_integral_v<Key>          ? Integers
                                                   : Texts,
        .key = TypeOf<Key>,
        .value = TypeOf<Value>,
        .reset =
            [](void* map, std::size_t capacity) {
                As<Map>(map).Clear();
                As<Map>(map).Reserve(capacity);
            },
        .add = [](void* map, FunctionRef<void(void*)> fill) -> void* {
            // The key is read before the map is touched. A key that is there already gives null
            // and its value stays, so the second of two equal keys cannot overwrite the first. A
            // new key gets a default value, whose address is returned for filling.
            Key key{};
            fill(&key);
            return As<Map>(map).Contains(key) ? nullptr : &As<Map>(map)[key];
        },
        .visit =
            [](const void* map, FunctionRef<void(const void*, const void*)> visitor) {
                for (const auto& [key, value] : As<Map>(map)) visitor(&key, &value);
            },
        .size = [](const void* map) { return As<Map>(map).size(); },
    });
}

// A pair has no ListFields of its own, so its record is put together by hand. Its JSON keys are
// Item1 and Item2.
template <class First, class Second>
RecordType Describe(std::pair<First, Second>*) {
    using Pair = std::pair<First, Second>;
    const auto listFields = [](void* pair, FieldCollector& collector) {
        collector.Add("Item1, Item2", {As<Pair>(pair).first, As<Pair>(pair).second});
    };
    return RecordType({.name = &typeid(Pair), .listFields = listFields});
}

template <class T>
RefType Describe(Ref<T>*) {
    return RefType({
        .name = &typeid(T),
        .get = [](const void* ref) { return dynamic_cast<Object*>(As<Ref<T>>(ref).Get()); },
        .set =
            [](void* ref, Object* object) {
                // The answer is read from the ref after the assignment, so the old target is gone
                // even when it is false.
                As<Ref<T>>(ref) = Ref<Object>(object).As<T>();
                return static_cast<bool>(As<Ref<T>>(ref));
            },
    });
}

// The constraint limits this overload to single values. std::vector<bool> arrives here because it
// has a plain form.
template <class T>
requires PlainValue<T> || NamedEnum<T> || std::derived_from<T, Identifier> || FieldAccess::kReadsItself<T> ValueType<T>
Describe(T*) {
    return {};
}

}  // namespace detail

template <class T>
const RecordType& RecordTypeOf() {
    // One object for each T, made on the first call and never moved, so the layouts may point into
    // it.
    static const RecordType type(FieldAccess::To<T>());
    return type;
}

template <class T>
const Type& TypeOf() {
    // The field list is asked about first, so a class that has both a list and a ReadJson becomes
    // a record. Its RecordType then calls the ReadJson.
    if constexpr (FieldAccess::kListsFields<T>) {
        return RecordTypeOf<T>();
    } else {
        static_assert(
            requires(T * value) { detail::Describe(value); }, "List this type's fields with KR_FIELDS");
        // The null pointer is never followed; its type alone picks the overload.
        static const auto type = detail::Describe(static_cast<T*>(nullptr));
        return type;
    }
}

/// The JSON of a value as saves hold it.
template <class T>
Json ToJson(const T& value) {
    return TypeOf<T>().Write(&value);
}

/// Sets the fields that the JSON has and leaves the others. Throws a ContentError with every fault.
template <class T>
void ReadInto(T& value, const Json& json, Reader::Form form = Reader::Form::Content) {
    // Read collects faults and throws none of them, so Finish must follow. When it throws, `value`
    // keeps whatever was filled before.
    Reader reader(form);
    reader.Read(value, json);
    reader.Finish();
}

template <class T>
T FromJson(const Json& json, Reader::Form form = Reader::Form::Content) {
    // Fields that the JSON leaves out keep the defaults of a fresh T. On a fault the exception
    // leaves this function and the partly read value is dropped.
    T value{};
    ReadInto(value, json, form);
    return value;
}

/// Copies the listed fields only. References to objects stay as they are.
template <class T>
void CopyFields(const T& from, T& to) {
    // The map is empty, so no object is known to have a copy that a reference could be turned to.
    TypeOf<T>().Copy(&from, &to, {});
}

}  // namespace engine
