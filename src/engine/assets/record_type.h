/*
 * Describes a class as a table of fields, so that one set of functions can handle records through
 * void pointers. FieldAccess::To finds out at compile time which methods a class has and wraps
 * them in plain functions; what is lacking stays null. RecordType keeps those functions and, on
 * first use, passes a FieldCollector to the class's ListFields to build the layout. The pointers
 * handed in must point to the very class that was described, because the casts and offsets rely on
 * it.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/assets/fields.h"
#include "engine/assets/type.h"

namespace engine {

struct Field {
    std::string name;
    std::ptrdiff_t offset;
    // A function rather than a reference, so the field's type is described when it is first asked
    // for and not while the fields are listed.
    const Type& (*type)();
    ListedField::Need need;

    // With an offset of 16 this is the address 16 bytes into the record. Const is dropped so that
    // reading and writing share one accessor; a caller with a const record must keep to reading.
    void* In(const void* record) const { return const_cast<char*>(static_cast<const char*>(record)) + offset; }
    bool IsRequired() const;
};

class FieldCollector;

/// A class that is described by its list of fields.
class RecordType final : public Type {
public:
    /// What differs from class to class. All but `name` may be null.
    struct Access {
        const std::type_info* name;
        void (*listFields)(void* record, FieldCollector& collector);
        // Queued by Read and run by Reader::Finish, once references are resolved and if nothing
        // failed.
        void (*onLoaded)(void* record, const Json& source);
        void (*onBeforeSave)(void* record);
        // Replaces the reading of the listed fields, though it may call Reader::ReadFields for
        // them itself.
        void (*readJson)(void* record, const Json& json, Reader& reader);
        // Replaces the writing of the listed fields; onBeforeSave still runs before it.
        Json (*toJson)(const void* record);
    };

    explicit RecordType(const Access& access) : _access(access) {}

    std::string Name() const;
    /// Offsets are the same in every instance, so they are taken from the first one that is seen.
    const std::vector<Field>& Fields(const void* record) const { return LayoutOf(record).fields; }

    void Read(void* record, const Json& json, Reader& reader) const override { Read(record, json, reader, {}); }
    // `ignoredKey` is a key that content may hold without its being reported as an unknown field.
    void Read(void* record, const Json& json, Reader& reader, std::string_view ignoredKey) const;
    Json Write(const void* record) const override;
    void Copy(const void* from, void* to, const CopyMap& copies) const override;

private:
    friend class FieldCollector;

    /// The record itself, or one that it lists inline.
    struct Section {
        // Points into a RecordType, which must therefore stay where it is once a layout mentions
        // it. RecordTypeOf and TypeOf keep theirs in statics.
        const Access* access;
        std::ptrdiff_t offset;
    };

    struct Layout {
        // In the order of listing, which is also the order of writing and copying.
        std::vector<Field> fields;
        std::vector<Section> sections;
    };

    const Layout& LayoutOf(const void* record) const;

    Access _access;
    // Mutable because const calls fill it on first use. It is not built in the constructor, as
    // offsets need an instance to measure.
    mutable std::optional<Layout> _layout;
};

/// Reaches what a type keeps private.
struct FieldAccess {
    // The test is made inside FieldAccess, so a class that makes it a friend can keep ListFields
    // private. An inherited ListFields counts too.
    template <class T>
    static constexpr bool kListsFields = requires(T& record, FieldCollector& collector) {
        record.ListFields(collector);
    };

    template <class T>
    static constexpr bool kReadsItself = requires(T& value, const Json& json, Reader& reader) {
        value.ReadJson(json, reader);
    };

    // Does nothing for a class without a list, so AddBase may name such a base.
    template <class T>
    static void ListFields(T& record, FieldCollector& collector) {
        if constexpr (kListsFields<T>) record.ListFields(collector);
    }

    template <class T>
    static RecordType::Access To() {
        // The members not named here start as null, and each test below fills one in if the class
        // has the method.
        RecordType::Access access{.name = &typeid(T)};
        if constexpr (kListsFields<T>) {
            // The lambda captures nothing and so converts to a plain function pointer. The cast is
            // right only if the void pointer was made from a T*; one made from a base pointer
            // could be a different address.
            access.listFields = [](void* r, FieldCollector& collector) { static_cast<T*>(r)->ListFields(collector); };
        }
        if constexpr (requires(T & record, const Json& source) { record.OnLoaded(source); }) {
            access.onLoaded = [](void* r, const Json& source) { static_cast<T*>(r)->OnLoaded(source); };
        }
        if constexpr (requires(T & record) { record.OnBeforeSave(); }) {
            access.onBeforeSave = [](void* r) { static_cast<T*>(r)->OnBeforeSave(); };
        }
        if constexpr (kReadsItself<T>) {
            access.readJson = [](void* r, const Json& j, Reader& reader) { static_cast<T*>(r)->ReadJson(j, reader); };
        }
        // Tested on a const record, so a ToJson that is not const is passed over.
        if constexpr (requires(const T& record) { record.ToJson(); }) {
            access.toJson = [](const void* r) { return static_cast<const T*>(r)->ToJson(); };
        }
        return access;
    }
};

/// What a KR_FIELDS list is told to.
class FieldCollector {
public:
    // The base lists into the same collector, so its offsets count from the start of the derived
    // record. Its fields come at the point where this is called.
    template <class Base, class Derived>
    void AddBase(Derived& record) {
        if constexpr (!std::is_same_v<Base, NoFields>) FieldAccess::ListFields<Base>(record, *this);
    }

    /// `names` is the list as it was written.
    void Add(std::string_view names, std::initializer_list<ListedField> fields);

private:
    friend class RecordType;

    explicit FieldCollector(const void* record) : _record(static_cast<const char*>(record)) {}
    void AddSection(const RecordType& type, void* address);
    // For a record at 1000 and a field at 1016 this is 16. The address must lie inside the record:
    // one reached through a pointer would hold for that single instance.
    std::ptrdiff_t OffsetOf(const void* address) const { return static_cast<const char*>(address) - _record; }

    const char* _record;
    RecordType::Layout _layout;
};

}  // namespace engine
