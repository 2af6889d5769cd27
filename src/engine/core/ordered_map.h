#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/hash_index.h"

namespace engine {

/// A map that is walked in insertion order, also after removals; replacing a value keeps its place.
/// As with a vector, adding and removing move the values. Removing takes linear time.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Add(entry.first, entry.second);
    }

    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const int position = PositionOf(key);
        return position < 0 ? nullptr : &_entries[position].second;
    }

    bool Contains(const Key& key) const { return PositionOf(key) >= 0; }

    /// Throws when the key is absent.
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }
    const Value& At(const Key& key) const {
        const Value* value = Find(key);
        if (!value) Fail("The map does not hold the key {}", Describe(key));
        return *value;
    }

    Value GetOr(const Key& key, Value fallback) const {
        const Value* value = Find(key);
        return value ? *value : std::move(fallback);
    }

    /// Throws when the key is present.
    Value& Add(Key key, Value value) {
        if (Contains(key)) Fail("The map already holds the key {}", Describe(key));
        _index.Append(detail::HashOf(key));
        return _entries.emplace_back(std::move(key), std::move(value)).second;
    }

    /// Adds a default value when the key is absent.
    Value& operator[](const Key& key) {
        Value* value = Find(key);
        return value ? *value : Add(key, Value());
    }

    bool Remove(const Key& key) {
        const int position = PositionOf(key);
        if (position < 0) return false;
        _index.Erase(position);
        _entries.erase(_entries.begin() + position);
        return true;
    }

    void Clear() {
        _entries.clear();
        _index.Clear();
    }

    void Reserve(std::size_t count) { _entries.reserve(count); }

    /// A snapshot, so the map may change while it is walked.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : _entries) keys.push_back(entry.first);
        return keys;
    }

    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }
    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    int PositionOf(const Key& key) const {
        return _index.Find(detail::HashOf(key), [&](int position) { return _entries[position].first == key; });
    }

    static std::string Describe(const Key& key) {
        if constexpr (std::is_class_v<Key> ? fmt::is_formattable<Key>::value : std::is_arithmetic_v<Key>) {
            return fmt::format("'{}'", key);
        } else {
            return "that was given";
        }
    }

    std::vector<Entry> _entries;
    detail::HashIndex _index;
};

}  // namespace engine
