#include "korvane/tags/tags_service.h"

#include "engine/core/list.h"

namespace korvane {

void KRTagsService::Init() {
    for (const KRTagsGroupContainer& group : _database->groups) {
        std::vector<KRTag> tags;
        for (const KRTagContainer& record : group.tags) tags.push_back(KRTag::FromContainer(group, record));
        _tagsMap[KRTagsGroup::FromContainer(group)] = std::move(tags);
    }
}

KRTag KRTagsService::GetKRTagByName(std::string_view name) const {
    return FindTag([&](const KRTag& tag) { return tag.Name() == name; });
}

KRTag KRTagsService::GetKRTagByID(std::string_view id) const {
    return FindTag([&](const KRTag& tag) { return tag.Id() == id; });
}

KRTagsGroup KRTagsService::GetKRTagsGroup(const KRTag& tag) const {
    const auto* entry = FindFirst(_tagsMap, [&](const auto& group) { return HasTag(group.second, tag); });
    return entry ? entry->first : KRTagsGroup();
}

KRTag KRTagsService::FindTag(FunctionRef<bool(const KRTag&)> matches) const {
    for (const auto& [group, tags] : _tagsMap) {
        if (const KRTag* tag = FindFirst(tags, matches)) return *tag;
    }
    return {};
}

}  // namespace korvane
