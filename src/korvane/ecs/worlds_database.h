/*
 * Holds the authored list of worlds, from which the worlds service creates live ones in list
 * order, and hands the same list to generation.
 */
#pragma once

#include "korvane/core/database.h"
#include "korvane/ecs/ecs_world.h"

namespace korvane {

struct KREcsWorldContainer : KRTypeContainer {
    // Passed to CreateWorld, which files it as the world's started state.
    bool enableOnStart = false;
    KR_DERIVED_FIELDS(KRTypeContainer, enableOnStart);
};

class KREcsWorldsDatabase final : public KRDatabase {
public:
    std::vector<KREcsWorldContainer> containers;  ///< The first is the default world.
    KR_FIELDS(containers);

    std::string Title() const override { return "Ecs Worlds"; }

private:
    std::vector<KRGenerationData> Generate() const override {
        return {KRGenerationData::Of<KREcsWorld>("KREcsWorlds", containers)};
    }
};

}  // namespace korvane
