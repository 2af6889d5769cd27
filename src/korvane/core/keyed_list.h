#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/list.h"
#include "korvane/core/namespace.h"

namespace korvane {

/// The first entry whose member `key` has that value, or null.
template <class Entry, class Key, class Value>
const Entry* FindBy(const std::vector<Entry>& entries, Key key, const Value& value) {
    return FindFirst(entries, [&](const Entry& entry) { return std::invoke(key, entry) == value; });
}

/// For the OnLoaded of a record whose list `field` is looked up by `key`: refuses an entry that could never be found.
template <class Entry, class Key>
void RequireDistinctKeys(const Json& source, std::string_view field, const std::vector<Entry>& entries, Key key) {
    const Json* written = source.Find(field);
    for (std::size_t later = 1; written && later < entries.size(); ++later) {
        for (std::size_t earlier = 0; earlier < later; ++earlier) {
            if (std::invoke(key, entries[earlier]) != std::invoke(key, entries[later])) continue;
            written->Items()[later].Fail("this entry of '{}' repeats that at {}", field,
                                         written->Items()[earlier].Place());
        }
    }
}

}  // namespace korvane
