#include "game/model/levels/level_database.h"

#include "engine/assets/type_of.h"
#include "korvane/core/keyed_list.h"

namespace game {

void KRLevelSequence::ReadJson(const Json& json, Reader& reader) { reader.Read(level, json); }

void KRLevelDatabase::OnLoaded(const Json& source) const {
    RequireDistinctKeys(source, "levelModeData", levelModeData, &LevelModeDataView::modeTag);
    RequireDistinctKeys(source, "extraLevels", extraLevels, &ExtraLevelData::level);
    if (levelsSequence.empty()) {
        const Json* sequence = source.Find("levelsSequence");
        (sequence ? *sequence : source).Fail("the campaign needs a level: 'levelsSequence' is empty");
    }
}

}  // namespace game
