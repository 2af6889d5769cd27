#pragma once

#include "engine/core/function_ref.h"
#include "korvane/core/service.h"
#include "korvane/tags/tags_database.h"

namespace korvane {

/// Each lookup gives the first match in the database's order, or an absent identifier.
class IKRTagsService : public IKRService {
public:
    /// By the whole path: "Items/Cash".
    virtual KRTag GetKRTagByName(std::string_view name) const = 0;
    virtual KRTag GetKRTagByID(std::string_view id) const = 0;
    virtual KRTagsGroup GetKRTagsGroup(const KRTag& tag) const = 0;
};

class KRTagsService final : public IKRTagsService {
public:
    KRTag GetKRTagByName(std::string_view name) const override;
    KRTag GetKRTagByID(std::string_view id) const override;
    KRTagsGroup GetKRTagsGroup(const KRTag& tag) const override;

private:
    void Init() override;
    KRTag FindTag(FunctionRef<bool(const KRTag&)> matches) const;

    KRInject<KRTagsDatabase> _database{*this};
    OrderedMap<KRTagsGroup, std::vector<KRTag>> _tagsMap;
};

}  // namespace korvane
