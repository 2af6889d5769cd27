#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine::detail {

/// Finds positions in a list by hash. The list keeps the order; this only makes the search short.
class HashIndex {
public:
    /// The position for which `matches(position)` holds, or -1.
    template <class Matches>
    int Find(std::size_t hash, Matches matches) const {
        if (_buckets.empty()) return -1;
        for (std::size_t bucket = Home(hash); _buckets[bucket] >= 0; bucket = Next(bucket)) {
            if (matches(_buckets[bucket])) return _buckets[bucket];
        }
        return -1;
    }

    void Append(std::size_t hash);
    void Erase(int position);
    void Clear();

private:
    std::size_t Home(std::size_t hash) const { return (hash * 0x9E3779B97F4A7C15ull >> 32) & (_buckets.size() - 1); }
    std::size_t Next(std::size_t bucket) const { return (bucket + 1) & (_buckets.size() - 1); }
    void Place(int position);
    void Rebuild(std::size_t bucketCount);

    std::vector<std::size_t> _hashes;  ///< By position.
    std::vector<int> _buckets;         ///< A power of two long and at most half full; -1 is free.
};

/// A key's own `Hash()` when it has one, so that a family of types needs no `std::hash` each.
template <class Key>
std::size_t HashOf(const Key& key) {
    if constexpr (requires { key.Hash(); }) {
        return key.Hash();
    } else {
        return std::hash<Key>{}(key);
    }
}

}  // namespace engine::detail
