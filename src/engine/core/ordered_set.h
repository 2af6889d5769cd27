#pragma once

#include <utility>
#include <vector>

#include "engine/core/hash_index.h"

namespace engine {

/// A set that is walked in insertion order, also after removals. Removing takes linear time.
template <class Key>
class OrderedSet {
public:
    bool Contains(const Key& key) const { return PositionOf(key) >= 0; }

    /// False when the set held the key already.
    bool Add(Key key) {
        if (Contains(key)) return false;
        _index.Append(detail::HashOf(key));
        _keys.push_back(std::move(key));
        return true;
    }

    bool Remove(const Key& key) {
        const int position = PositionOf(key);
        if (position < 0) return false;
        _index.Erase(position);
        _keys.erase(_keys.begin() + position);
        return true;
    }

    void Clear() {
        if (_keys.empty()) return;
        _keys.clear();
        _index.Clear();
    }

    std::size_t size() const { return _keys.size(); }
    bool empty() const { return _keys.empty(); }
    auto begin() const { return _keys.begin(); }
    auto end() const { return _keys.end(); }

private:
    int PositionOf(const Key& key) const {
        return _index.Find(detail::HashOf(key), [&](int position) { return _keys[position] == key; });
    }

    std::vector<Key> _keys;
    detail::HashIndex _index;
};

}  // namespace engine
