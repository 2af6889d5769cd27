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
    RequireEveryLevelOffered(source);
}

/// The map offers only the levels of the sequence and the extra levels, so a record that neither names is never played.
void KRLevelDatabase::RequireEveryLevelOffered(const Json& source) const {
    const Json* written = source.Find("levels");
    for (std::size_t index = 0; written && index < levels.size(); ++index) {
        const KRLevel level = KRLevel::FromContainer(levels[index]);
        if (FindBy(levelsSequence, &KRLevelSequence::level, level) ||
            FindBy(extraLevels, &ExtraLevelData::level, level)) {
            continue;
        }
        written->Items()[index].Fail(
            "the level '{}' is in neither 'levelsSequence' nor 'extraLevels', so no map offers it", level.Name());
    }
}

}  // namespace game
