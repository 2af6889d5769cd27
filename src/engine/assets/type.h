#pragma once

#include <unordered_map>

#include "engine/assets/json.h"

namespace engine {

class Object;
class Reader;

/// From each object of a tree that is being copied to its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// How the values of one C++ type are read, written and copied. The logic is compiled once, in the classes below
/// this; a type adds only a few one-line accessors.
class Type {
public:
    virtual void Read(void* value, const Json& json, Reader& reader) const = 0;
    /// In the form of saves.
    virtual Json Write(const void* value) const = 0;
    virtual void Copy(const void* from, void* to, const CopyMap& copies) const = 0;

    /// Whether content must fill a field of this type when the field has no mark.
    virtual bool IsRequired() const { return false; }

protected:
    ~Type() = default;
};

}  // namespace engine
