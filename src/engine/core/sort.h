#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <iterator>
#include <ranges>
#include <utility>

namespace engine {

/// Sorts, keeping equal items in their order. `compare(a, b)` is either a bool ("a goes first") or a three-way result
/// (negative: a goes first). Unlike the standard sorts it accepts any comparer, such as one that calls near values
/// equal, and gives the same result on every platform. It moves O(n²) items, so it is for lists of some hundreds.
template <std::ranges::random_access_range Range, class Compare = std::ranges::less>
void StableSort(Range&& items, Compare compare = {}) {
    const auto goesFirst = [&](const auto& a, const auto& b) -> bool {
        if constexpr (std::same_as<decltype(compare(a, b)), bool>) {
            return compare(a, b);
        } else {
            return compare(a, b) < 0;
        }
    };
    const auto first = std::ranges::begin(items);
    for (auto next = first; next != std::ranges::end(items); ++next) {
        auto place = next;
        while (place != first && goesFirst(*next, *std::prev(place))) --place;
        std::rotate(place, next, std::next(next));
    }
}

}  // namespace engine
