#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/list.h"

namespace engine {

/// Keeps released items for the next use. `Item` is a handle; one that has turned false while idle is dropped.
/// The callbacks belong to whoever holds the pool, and all but `create` may be empty.
template <class Item>
class ObjectPool {
public:
    struct Settings {
        std::function<Item()> create;
        std::function<void(const Item&)> onGet;
        std::function<void(const Item&)> onRelease;
        std::function<void(const Item&)> onDestroy;
        bool checkDoubleRelease = true;
        int capacity = 10;
        int maxSize = 10000;  ///< Idle items; one released beyond it is destroyed.
    };

    explicit ObjectPool(Settings settings) : _settings(std::move(settings)) {
        if (_settings.maxSize <= 0) Fail("Max Size must be greater than 0");
        _idle.reserve(std::max(_settings.capacity, 0));
    }

    /// The item released last, or a new one.
    Item Get() {
        Item item{};
        for (; !item && !_idle.empty(); _idle.pop_back()) item = std::move(_idle.back());
        if (!item) item = _settings.create();
        if (_settings.onGet) _settings.onGet(item);
        return item;
    }

    void Release(Item item) {
        if (_settings.checkDoubleRelease && Contains(_idle, item)) Fail("The object is in its pool already");
        if (_settings.onRelease) _settings.onRelease(item);
        if (IdleCount() < _settings.maxSize) {
            _idle.push_back(std::move(item));
        } else if (_settings.onDestroy) {
            _settings.onDestroy(item);
        }
    }

    /// Destroys the idle items.
    void Clear() {
        for (const Item& item : std::exchange(_idle, {})) {
            if (item && _settings.onDestroy) _settings.onDestroy(item);
        }
    }

    int IdleCount() const { return Count(_idle); }

private:
    Settings _settings;
    std::vector<Item> _idle;
};

}  // namespace engine
