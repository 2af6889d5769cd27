/*
 * Turns the three ways of writing a level table into one flat list and looks values up in it.
 */
#include "game/model/parameters/level_values.h"

#include <algorithm>

#include "engine/assets/type_of.h"

namespace game {
namespace {

struct Progression {
    float first = 0;
    float step = 0;
    int levels = 1;
    KR_FIELDS(Required(first), step, Required(levels));
};

}  // namespace

// With 3 levels, level 7 reads index 2. The empty check comes first, as std::clamp must not get an
// upper bound of -1.
float LevelValues::At(int level) const { return _values.empty() ? 0 : _values[std::clamp(level, 0, LevelCount() - 1)]; }

void LevelValues::ReadJson(const Json& json, Reader& reader) {
    _values.clear();
    if (json.IsObject()) {
        Progression progression;
        reader.Read(progression, json);
        for (int level = 0; level < progression.levels; ++level) {
            _values.push_back(progression.first + progression.step * static_cast<float>(level));
        }
    } else if (json.IsArray()) {
        reader.Read(_values, json);
    } else {
        _values.push_back(json.AsFloat());
    }
    // Catches an empty list as well as a progression whose `levels` is 0 or less.
    if (_values.empty()) json.Fail("a parameter needs at least one level");
}

}  // namespace game
