#pragma once

#include <vector>

#include "game/ids/namespace.h"
#include "korvane/core/database.h"

namespace game {

struct KRTileContainer : KRTypeContainer {};

struct KRTileGroupContainer : KRTypeContainer {
    std::vector<KRTileContainer> tiles;
    KR_DERIVED_FIELDS(KRTypeContainer, tiles);
};

/// The pieces that the plan of a level is made of.
class KRLevelEditorDatabase final : public KRDatabase {
public:
    std::vector<KRTileGroupContainer> tileGroups;
    std::vector<KRTileContainer> walls;
    KR_FIELDS(tileGroups, walls);

    std::string Title() const override { return "Level Editor"; }
};

}  // namespace game
