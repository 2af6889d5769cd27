#pragma once

#include <span>
#include <vector>

#include "korvane/core/type.h"

namespace korvane {

/// The identifier for anything that has no kind of its own: "Items/Cash", "Audio/Reloading".
struct KRTag : KRKind<KRTag> {
    using KRKind::KRKind;
};

/// Names a group of tags: "Items".
struct KRTagsGroup : KRKind<KRTagsGroup> {
    using KRKind::KRKind;
};

/// The tags of an entity.
struct TagRef {
    std::vector<KRTag> tags;
    KR_FIELDS(tags);
};

// The first argument is the filter and the second the candidate. An absent tag or an empty list lets everything
// through, and so does a list with an absent entry, given any candidate at all. A none tag matches only itself.

inline bool HasTag(const KRTag& tag, const KRTag& otherTag) { return tag.IsAbsent() || tag == otherTag; }
bool HasTag(const KRTag& tag, std::span<const KRTag> otherTags);
bool HasTag(std::span<const KRTag> tags, const KRTag& otherTag);
bool HasTag(std::span<const KRTag> tags, std::span<const KRTag> otherTags);

}  // namespace korvane
