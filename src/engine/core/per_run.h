#pragma once

#include <memory>
#include <vector>

#include "engine/core/module.h"

namespace engine {

/// Owns what `PerRun` makes, and destroys it, latest first, when the engine shuts down.
class PerRunStore : public Module<PerRunStore> {
public:
    PerRunStore() = default;
    ~PerRunStore() { Clear(); }

    void Keep(std::shared_ptr<void> state) { _states.push_back(std::move(state)); }

    void Clear() {
        while (!_states.empty()) {
            const std::shared_ptr<void> latest = std::move(_states.back());  // Its destructor may make another.
            _states.pop_back();
        }
    }

private:
    std::vector<std::shared_ptr<void>> _states;
};

/// The one `T` of this run, made at first use. Layers above the engine keep static state here and nowhere else.
template <class T>
T& PerRun() {
    static T* current = nullptr;
    struct Holder {
        T state{};
        ~Holder() { current = nullptr; }
    };
    if (!current) {
        auto holder = std::make_shared<Holder>();
        PerRunStore::Get().Keep(holder);
        current = &holder->state;
    }
    return *current;
}

}  // namespace engine
