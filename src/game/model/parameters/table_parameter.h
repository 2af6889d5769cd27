#pragma once

#include "game/model/parameters/level_values.h"
#include "game/model/parameters/parameter.h"

namespace game {

/// How a parameter's value reads to the player.
enum class Reading {
    Measure,  ///< Seconds, metres, speeds: two decimals at most, "0.16", "1.8".
    Count,    ///< Damage, health, rounds: whole, rounded as the fight's numbers are, "2" for 1.75.
    Percent,  ///< One decimal at most, and the sign: "12%", "2.2%" for 2.15.
};

/// The text of a value read that way.
std::string Show(float value, Reading reading);

/// The base of the parameter kinds: content gives the `values`. On its own it sets no component.
class TableParameter : public IParameter {
public:
    ComponentType ParameterComponentType() const override { return {}; }
    float Get(int level) const final { return _values.At(level); }
    /// As a measure: "12", "0.35".
    std::string GetParameterView(int level) const override { return Show(Get(level), Reading::Measure); }
    int GetMaxLevel() const final { return _values.LevelCount(); }
    void Create(Entity, int) const override {}

private:
    LevelValues _values;
    KR_FIELDS(Required(_values));
};

}  // namespace game
