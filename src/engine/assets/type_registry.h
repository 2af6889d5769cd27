#pragma once

#include <memory>
#include <string>
#include <typeindex>

#include "engine/assets/type_of.h"
#include "engine/core/module.h"

namespace engine {

struct RegisteredType {
    std::string name;
    std::unique_ptr<Object> (*create)();
    const RecordType& (*record)();
};

/// The classes that content can name: components, and the elements of mixed lists.
/// Each layer adds its own in plain functions that the start-up calls.
class TypeRegistry : public Module<TypeRegistry> {
public:
    /// Under their own names.
    template <class... T>
    void Add() {
        (AddAs<T>(TypeName<T>()), ...);
    }

    template <std::derived_from<Object> T>
    void AddAs(std::string name) {
        Add(typeid(T), std::move(name), Create<T>, RecordTypeOf<T>);
    }

    const RegisteredType* Find(const std::string& name) const;
    /// Throws for a class that was never added.
    const RegisteredType& Of(const std::type_info& type) const;
    /// In the order of registration.
    std::vector<std::string> Names() const;

private:
    template <class T>
    static std::unique_ptr<Object> Create() {
        return std::unique_ptr<Object>(new T());  // Spares a thousand classes a unique_ptr type of their own.
    }

    void Add(const std::type_info& type, std::string name, std::unique_ptr<Object> (*create)(),
             const RecordType& (*record)());

    OrderedMap<std::string, std::unique_ptr<RegisteredType>> _byName;
    OrderedMap<std::type_index, const RegisteredType*> _byType;
};

}  // namespace engine
