#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// One stored function with an owner. Calling it does nothing when it is empty or its owner is gone,
/// and it may be replaced or cleared while it runs.
template <class... Args>
class Callback {
public:
    Callback() = default;

    template <class Function>
    Callback(const Object& owner, Function function)
        : _owner(owner.GetLifetime()), _function(std::make_shared<std::function<void(Args...)>>(std::move(function))) {}

    explicit operator bool() const { return _function && _owner.IsAlive(); }

    void operator()(Args... args) const {
        if (!*this) return;
        const auto running = _function;
        (*running)(std::forward<Args>(args)...);
    }

private:
    Lifetime _owner;
    std::shared_ptr<std::function<void(Args...)>> _function;
};

}  // namespace engine
