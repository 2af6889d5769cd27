/*
 * Pairs parameters with a level; the list keeps raw pointers, so the Parameters they come from
 * must outlive it.
 */
#pragma once

#include "game/model/parameters/parameter.h"

namespace game {

struct ParameterLevel {
    const IParameter* parameter;
    int level;
};

using ParameterLevels = std::vector<ParameterLevel>;

inline ParameterLevels AtLevel(const Parameters& parameters, int level) {
    ParameterLevels levels;
    for (const auto& parameter : parameters) levels.push_back({parameter.get(), level});
    return levels;
}

}  // namespace game
