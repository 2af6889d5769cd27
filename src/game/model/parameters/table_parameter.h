#pragma once

#include "game/model/parameters/level_values.h"
#include "game/model/parameters/parameter.h"

namespace game {

/// The base of the parameter kinds: content gives the `values`. On its own it sets no component.
class TableParameter : public IParameter {
public:
    ComponentType ParameterComponentType() const override { return {}; }
    float Get(int level) const final { return _values.At(level); }
    /// With two decimals at most: "12", "0.35".
    std::string GetParameterView(int level) const override;
    int GetMaxLevel() const final { return _values.LevelCount(); }
    void Create(Entity, int) const override {}

private:
    LevelValues _values;
    KR_FIELDS(Required(_values));
};

}  // namespace game
