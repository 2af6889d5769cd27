/*
 * Checks the campaign's data once it is loaded and reports each problem at the place in the JSON
 * where it was written. Keys are checked first, then that the campaign has a level, then that each
 * level can be reached and has its own scene. The checks pair loaded records with written ones by
 * index, so `levels` must still be in the order of the source.
 */
#include "game/model/levels/level_database.h"

#include "engine/assets/type_of.h"
#include "korvane/core/keyed_list.h"

namespace game {

void KRLevelSequence::ReadJson(const Json& json, Reader& reader) { reader.Read(level, json); }

void KRLevelDatabase::OnLoaded(const Json& source) const {
    RequireDistinctKeys(source, "levelModeData", levelModeData, &LevelModeDataView::modeTag);
    RequireDistinctKeys(source, "extraLevels", extraLevels, &ExtraLevelData::level);
    // Extra levels do not make up for an empty sequence.
    if (levelsSequence.empty()) {
        const Json* sequence = source.Find("levelsSequence");
        (sequence ? *sequence : source).Fail("the campaign needs a level: 'levelsSequence' is empty");
    }
    RequireEveryLevelOffered(source);
    RequireOwnScenes(source);
}

/// A level's scene holds its progress and its objects, so two levels on one scene would play the same map.
void KRLevelDatabase::RequireOwnScenes(const Json& source) const {
    const Json* written = source.Find("levels");
    for (std::size_t index = 0; written && index < levels.size(); ++index) {
        const KRScene& scene = levels[index].levelData.scene;
        // Levels without a scene are skipped, or two of them would count as sharing one.
        if (!scene.IsSet()) continue;
        // Looking only at earlier records keeps a level from being compared with itself and puts
        // the complaint on the later one: if records 1 and 4 share a scene, it is placed at record
        // 4 and names record 1.
        for (std::size_t earlier = 0; earlier < index; ++earlier) {
            if (levels[earlier].levelData.scene != scene) continue;
            const Json& record = written->Items()[index];
            const Json* field = Follow(&record, {"levelData", "scene"});
            (field ? *field : record)
                .Fail(
                    "the level '{}' plays the scene '{}', as the level '{}' at {} does: give each level a scene of "
                    "its own, a record in databases/scenes.json and its file",
                    KRLevel::FromContainer(levels[index]).Name(), scene.Name(),
                    KRLevel::FromContainer(levels[earlier]).Name(), written->Items()[earlier].Place());
        }
    }
}

/// The map offers only the levels of the sequence and the extra levels, so a record that neither names is never played.
void KRLevelDatabase::RequireEveryLevelOffered(const Json& source) const {
    const Json* written = source.Find("levels");
    for (std::size_t index = 0; written && index < levels.size(); ++index) {
        const KRLevel level = KRLevel::FromContainer(levels[index]);
        // One of the two lists is enough.
        if (FindBy(levelsSequence, &KRLevelSequence::level, level) ||
            FindBy(extraLevels, &ExtraLevelData::level, level)) {
            continue;
        }
        written->Items()[index].Fail(
            "the level '{}' is in neither 'levelsSequence' nor 'extraLevels', so no map offers it", level.Name());
    }
}

}  // namespace game
