#include "game/model/enemies/enemy_database.h"

#include "engine/assets/json.h"
#include "game/ids/tags.h"

namespace game {
namespace {

/// Where the value of a level was written: the number, its entry in a list, or the part of a progression that
/// brings it there.
const Json& PlaceOfLevel(const Json& values, int level) {
    if (values.IsArray() && level < static_cast<int>(values.Items().size())) return values.Items()[level];
    if (!values.IsObject()) return values;
    const Json* first = values.Find("first");
    const Json* step = values.Find("step");
    const bool byStep = level > 0 && step && first && first->IsNumber() && first->AsFloat() > 0;
    return byStep ? *step : first ? *first : values;
}

}  // namespace

void EnemyData::OnLoaded(const Json& source) const {
    const Json* written = source.Find("parameters");
    for (std::size_t index = 0; written && index < parameters.size(); ++index) {
        const IParameter& parameter = *parameters[index];
        if (parameter.ParameterTag() != KRTags::Parameters__Health) continue;
        for (int level = 0; level < parameter.GetMaxLevel(); ++level) {
            const float health = parameter.Get(level);
            if (health > 0) continue;
            const Json& values = written->Items()[index].At("values");
            PlaceOfLevel(values, level)
                .Fail("the health of '{}' is {} at its level {} (the first is 0): an enemy needs more than 0",
                      enemyTag.Name(), health, level);
        }
    }
}

}  // namespace game
