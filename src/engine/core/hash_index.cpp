#include "engine/core/hash_index.h"

#include <algorithm>

namespace engine::detail {

void HashIndex::Append(std::size_t hash) {
    constexpr std::size_t kFewestBuckets = 8;
    if (_hashes.size() * 2 >= _buckets.size()) Rebuild(std::max(kFewestBuckets, _buckets.size() * 2));
    _hashes.push_back(hash);
    Place(static_cast<int>(_hashes.size()) - 1);
}

void HashIndex::Erase(int position) {
    _hashes.erase(_hashes.begin() + position);
    Rebuild(_buckets.size());
}

void HashIndex::Clear() {
    _hashes.clear();
    Rebuild(_buckets.size());
}

void HashIndex::Place(int position) {
    std::size_t bucket = Home(_hashes[position]);
    while (_buckets[bucket] >= 0) bucket = Next(bucket);
    _buckets[bucket] = position;
}

void HashIndex::Rebuild(std::size_t bucketCount) {
    _buckets.assign(bucketCount, -1);
    for (int position = 0; position < static_cast<int>(_hashes.size()); ++position) Place(position);
}

}  // namespace engine::detail
