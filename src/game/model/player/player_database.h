#pragma once

#include "game/model/parameters/parameter.h"
#include "korvane/core/database.h"

namespace game {

class PlayerDatabase final : public KRDatabase {
public:
    Parameters defaultParameters;  ///< Read at level 0; the gear adds to them.
    KR_FIELDS(defaultParameters);

    std::string Title() const override { return "Player"; }
};

}  // namespace game
