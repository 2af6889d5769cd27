/*
 * Holds lists of gear grouped by slot, each entry tying a group of gear to the pieces that can be
 * lent for it.
 */
#pragma once

#include <string>
#include <vector>

#include "game/ids/kinds.h"
#include "game/model/gear/stuff_data.h"
#include "korvane/core/database.h"

namespace game {

struct KRBonusStuffGroupContainer {
    KRStuffsGroup group;
    std::vector<KRStuffContainer> stuffs;
    KR_FIELDS(Required(group), stuffs);

    std::string Name() const { return std::string(group.Name()); }
};

/// Gear that is lent for the rest of one mission.
class KRBonusStuffDatabase final : public KRDatabase {
public:
    std::vector<KRBonusStuffGroupContainer> groups;
    KR_FIELDS(groups);

    std::string Title() const override { return "Bonus Stuff"; }

private:
    // The groups only refer to a KRStuffsGroup, so the gear inside them is all that yields ids
    // here.
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KRStuff>("KRBonusStuffs", groups, &KRBonusStuffGroupContainer::stuffs)};
    }
};

}  // namespace game
