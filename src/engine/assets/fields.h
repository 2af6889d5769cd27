#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>

/// Lists the fields that content, copies and saves see, once: `KR_FIELDS(speed, _target, Optional(_trail));`
/// A field's JSON name is its own, less a leading underscore. It may stand in a private section.
///
/// A Ref or an Asset must be given by content unless it is marked `Optional`; any other field only when it is marked
/// `Required`. `Inline` lists a member's fields as if they were the type's own.
///
/// The type may also have, at any access:
/// - `void OnLoaded(const Json& source)`, called once its references are set; it refuses the record by throwing;
/// - `void OnBeforeSave()`;
/// - `void ReadJson(const Json&, Reader&)` and `Json ToJson() const`, for a JSON form of its own.
#define KR_FIELDS(...) KR_DERIVED_FIELDS(::engine::NoFields, __VA_ARGS__)

/// For a type whose base lists fields too. They come first.
#define KR_DERIVED_FIELDS(Base, ...)                     \
    template <class Collector>                           \
    void ListFields(Collector& fieldCollector) {         \
        using namespace ::engine::field_marks;           \
        fieldCollector.template AddBase<Base>(*this);    \
        fieldCollector.Add(#__VA_ARGS__, {__VA_ARGS__}); \
    }                                                    \
    friend struct ::engine::FieldAccess

namespace engine {

class Json;
class Reader;
class RecordType;
class Type;
struct FieldAccess;
struct NoFields {};

// Defined in type_of.h, which only the code that loads, saves or registers a type needs.
template <class T>
const Type& TypeOf();
template <class T>
const RecordType& RecordTypeOf();

/// One entry of a KR_FIELDS list.
struct ListedField {
    enum class Need { ByType, Required, Optional };

    template <class T>
    requires(!std::is_same_v<T, ListedField>) ListedField(T& field) : address(&field), type(TypeOf<T>) {}
    ListedField(void* record, const RecordType& (*recordType)()) : address(record), inlined(recordType) {}

    ListedField With(Need value) const {
        ListedField marked = *this;
        marked.need = value;
        return marked;
    }

    void* address;
    const Type& (*type)() = nullptr;
    const RecordType& (*inlined)() = nullptr;
    Need need = Need::ByType;
};

namespace field_marks {

template <class T>
ListedField Required(T& field) {
    return ListedField(field).With(ListedField::Need::Required);
}

template <class T>
ListedField Optional(T& field) {
    return ListedField(field).With(ListedField::Need::Optional);
}

template <class T>
ListedField Inline(T& record) {
    return {&record, RecordTypeOf<T>};
}

}  // namespace field_marks
}  // namespace engine
