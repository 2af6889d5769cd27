#pragma once

#include <vector>

#include "engine/assets/fields.h"
#include "game/ids/namespace.h"

namespace game {

/// One value for each level. Content writes a number (one level), a list, or an even progression:
/// `{"first": 10, "step": 2.5, "levels": 30}`.
class LevelValues {
public:
    /// The level is clamped into the table. An empty table gives 0.
    float At(int level) const;
    int LevelCount() const { return static_cast<int>(_values.size()); }

    void ReadJson(const Json& json, Reader& reader);

private:
    std::vector<float> _values;
};

}  // namespace game
