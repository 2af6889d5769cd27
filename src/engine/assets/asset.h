#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/reader.h"
#include "engine/core/module.h"
#include "engine/core/ordered_map.h"

namespace engine {

/// The definitions that have been loaded from content: each file once, shared, mutable and at a stable address.
class Assets : public Module<Assets> {
public:
    /// Throws a ContentError with all of the file's faults. For a class with virtual functions the file's "type"
    /// may name a registered class derived from it.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        using Box = std::shared_ptr<T>;
        const auto makeBox = []() -> std::shared_ptr<void> { return std::make_shared<Box>(); };
        return *static_cast<Box*>(Load(key, typeid(T), TypeOf<Box>(), makeBox));
    }

private:
    void* Load(const std::string& key, std::type_index kind, const Type& boxType, std::shared_ptr<void> (*makeBox)());

    OrderedMap<std::type_index, OrderedMap<std::string, std::shared_ptr<void>>> _boxes;
    std::vector<std::string> _loading;
};

/// A field that holds a shared definition. Content gives the key of its file, or writes it in place.
template <class T>
class Asset {
public:
    static constexpr bool kRequiredInContent = true;

    Asset() = default;
    Asset(std::shared_ptr<T> definition) : _definition(std::move(definition)) {}

    static Asset Load(const std::string& key) { return Assets::Get().Load<T>(key); }

    explicit operator bool() const { return _definition != nullptr; }
    T* Get() const { return _definition.get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_definition) Fail("No {} is set", TypeName<T>());
        return *_definition;
    }
    bool operator==(const Asset&) const = default;

    void ReadJson(const Json& json, Reader& reader) {
        if (json.IsString()) {
            *this = Load(json.AsString());
        } else {
            reader.Read(_definition, json);
        }
    }

private:
    std::shared_ptr<T> _definition;
};

}  // namespace engine
