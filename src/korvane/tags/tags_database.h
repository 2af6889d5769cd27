#pragma once

#include "korvane/core/database.h"
#include "korvane/tags/tag.h"

namespace korvane {

struct KRTagContainer : KRTypeContainer {};

struct KRTagsGroupContainer : KRTypeContainer {
    std::vector<KRTagContainer> tags;  ///< An empty group would claim every tag that no earlier one holds.
    KR_DERIVED_FIELDS(KRTypeContainer, Required(tags));
};

class KRTagsDatabase final : public KRDatabase {
public:
    std::vector<KRTagsGroupContainer> groups;
    KR_FIELDS(groups);

    std::string Title() const override { return "Tags"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRTag>("KRTags", groups, &KRTagsGroupContainer::tags),
                KRGenerationData::Of<KRTagsGroup>("KRTagsGroups", groups)};
    }
};

}  // namespace korvane
