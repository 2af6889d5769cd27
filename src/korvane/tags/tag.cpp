#include "korvane/tags/tag.h"

#include <algorithm>

#include "engine/core/list.h"

namespace korvane {

bool HasTag(const KRTag& tag, std::span<const KRTag> otherTags) { return tag.IsAbsent() || Contains(otherTags, tag); }

bool HasTag(std::span<const KRTag> tags, const KRTag& otherTag) {
    return tags.empty() || std::ranges::any_of(tags, [&](const KRTag& tag) { return HasTag(tag, otherTag); });
}

bool HasTag(std::span<const KRTag> tags, std::span<const KRTag> otherTags) {
    return tags.empty() || std::ranges::any_of(otherTags, [&](const KRTag& other) { return HasTag(tags, other); });
}

}  // namespace korvane
