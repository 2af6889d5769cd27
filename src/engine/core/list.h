#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "engine/core/error.h"

namespace engine {

/// The number of elements, as the `int` that the rules count in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(std::size(list));
}

template <class List>
bool HasIndex(const List& list, int index) {
    return index >= 0 && index < Count(list);
}

/// For an index that comes from content, a save or a player: out of range ends the step, not the game.
template <class List>
decltype(auto) At(List& list, int index) {
    if (!HasIndex(list, index)) Fail("Index {} is outside a list of {}", index, Count(list));
    return list[static_cast<std::size_t>(index)];
}

/// The first element that passes the test, or null.
template <class List, class Test>
auto* FindFirst(List& list, Test test) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

/// -1 when the list does not hold the value.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(found - std::begin(list));
}

template <class List, class Value>
bool Contains(const List& list, const Value& value) {
    return IndexOf(list, value) >= 0;
}

/// Removes the first equal element and tells whether there was one.
template <class List, class Value>
bool RemoveFirst(List& list, const Value& value) {
    const int index = IndexOf(list, value);
    if (index >= 0) list.erase(list.begin() + index);
    return index >= 0;
}

}  // namespace engine
