#pragma once

#include "game/model/parameters/level_values.h"
#include "game/model/parameters/parameter.h"

namespace game {

/// How a parameter's value reads to the player.
enum class Reading {
    Measure,  ///< A factor or a rate without a unit: two decimals at most, "0.16", "1.8".
    Seconds,  ///< As a measure, with the unit: "1.8 s".
    Metres,   ///< "16 m".
    Speed,    ///< Metres per second: "13 m/s".
    Degrees,  ///< "6°".
    Count,    ///< Damage, health, rounds: the whole part, as the gear screen's totals read, "1" for 1.75.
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
    std::string GetParameterView(int level) const override { return View(level, Reading::Measure); }
    int GetMaxLevel() const final { return _values.LevelCount(); }
    void Create(Entity, int) const override {}

protected:
    /// The level's text; a bonus above 0 with its plus, "+2 m".
    std::string View(int level, Reading reading) const;

private:
    LevelValues _values;
    /// Set where the values add to what the wearer has of its own, as a gun's range adds to the player's.
    bool _isBonus = false;
    KR_FIELDS(Required(_values), _isBonus);
};

}  // namespace game
