#pragma once

#include <memory>
#include <typeinfo>

#include "engine/assets/type.h"
#include "engine/core/function_ref.h"

namespace engine {

/// A vector, or an array of fixed length.
class ListType final : public Type {
public:
    struct Access {
        const Type& (*element)();
        std::size_t (*size)(const void* list);
        /// Leaves `count` default elements; an array keeps its own length.
        void (*reset)(void* list, std::size_t count);
        void* (*at)(const void* list, std::size_t index);
    };

    explicit ListType(const Access& access) : _access(access) {}

    void Read(void* list, const Json& json, Reader& reader) const override;
    Json Write(const void* list) const override;
    void Copy(const void* from, void* to, const CopyMap& copies) const override;

private:
    Access _access;
};

/// An OrderedMap. It is a JSON object, except that saves hold identifier keys as a list of "Key" and "Value".
class MapType final : public Type {
public:
    enum class Keys { Texts, Integers, Identifiers };

    struct Access {
        Keys keys;
        const Type& (*key)();
        const Type& (*value)();
        void (*reset)(void* map, std::size_t capacity);
        /// Adds a default value under the key that `fill` writes. Null when the map holds that key.
        void* (*add)(void* map, FunctionRef<void(void* key)> fill);
        void (*visit)(const void* map, FunctionRef<void(const void* key, const void* value)> visitor);
        std::size_t (*size)(const void* map);
    };

    explicit MapType(const Access& access) : _access(access) {}

    void Read(void* map, const Json& json, Reader& reader) const override;
    Json Write(const void* map) const override;
    void Copy(const void* from, void* to, const CopyMap& copies) const override;

private:
    void ReadEntry(void* map, const Json& key, const Json& value, Reader& reader) const;
    Json KeyOf(const Json::Member& member) const;

    Access _access;
};

/// An optional or an owning pointer. A pointer to a class with virtual functions may hold any registered type,
/// which JSON names by "type"; one without fields may be written as that name alone.
class BoxType final : public Type {
public:
    struct Access {
        const std::type_info* name;
        /// The next two are null for an abstract class.
        const Type& (*content)();
        void* (*emplace)(void* box);
        void (*clear)(void* box);
        const void* (*get)(const void* box);
        /// The rest is null unless the class has virtual functions. `adopt` is false for an object of another family.
        bool (*adopt)(void* box, std::unique_ptr<Object>& object);
        const std::type_info& (*heldType)(const void* box);
        const void* (*heldWhole)(const void* box);
    };

    explicit BoxType(const Access& access) : _access(access) {}

    void Read(void* box, const Json& json, Reader& reader) const override;
    Json Write(const void* box) const override;
    void Copy(const void* from, void* to, const CopyMap& copies) const override;

private:
    void ReadNamed(void* box, const Json& name, const Json& fields, Reader& reader) const;
    bool HoldsDerived(const void* box) const;

    Access _access;
};

/// A Ref. Content writes a path; a copy points at the copy of its target when that was copied along.
class RefType final : public Type {
public:
    struct Access {
        const std::type_info* name;
        Object* (*get)(const void* ref);
        /// False, leaving it empty, when the object is null or of another class.
        bool (*set)(void* ref, Object* object);
    };

    explicit RefType(const Access& access) : _access(access) {}

    void Read(void* ref, const Json& json, Reader& reader) const override;
    Json Write(const void* ref) const override;
    void Copy(const void* from, void* to, const CopyMap& copies) const override;
    bool IsRequired() const override { return true; }

private:
    Access _access;
};

}  // namespace engine
