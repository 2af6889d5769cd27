/*
 * Checks the shipped databases against each other and the rules for reading and writing their
 * records. The first two tests walk the real content through the container: tags must have
 * records, and levels must have a mode, a scene and waves of known enemies. The others build small
 * records in memory to pin down how faults are reported, how a vibration is looked up and what the
 * saved JSON looks like.
 */
#include "engine/assets/type_of.h"
#include "game/game_test.h"
#include "game/ids/tags.h"
#include "game/model/audio/vibrations_database.h"
#include "game/model/effects/vfx_database.h"
#include "game/model/enemies/enemy_database.h"
#include "game/model/gear/stuff_runtime_data.h"
#include "game/model/items/items_database.h"
#include "game/model/levels/level_database.h"
#include "game/services/level/level_service.h"
#include "korvane/tags/tags_database.h"

namespace game {
namespace {

class DatabasesTest : public GameTest {
protected:
    // Goes from tags to records: a tag without a record fails, while a record whose tag is in no
    // group goes unnoticed. The member pointer says which field of the entry holds the tag.
    template <class Entry>
    static void ExpectAnEntryForEachTag(const std::string& groupName, const std::vector<Entry>& entries,
                                        KRTag Entry::*key) {
        const auto* group = FindBy(Get<KRTagsDatabase>().groups, &KRTypeContainer::Name, groupName);
        for (const KRTagContainer& tag : group->tags) {
            EXPECT_TRUE(FindBy(entries, key, KRTag::FromContainer(tag))) << groupName << '/' << tag.Name();
        }
    }

    static void ExpectPlayable(const WaveData& wave) {
        EXPECT_FALSE(wave.enemiesData.empty());
        for (const SpawnEnemyData& entry : wave.enemiesData) {
            const EnemyData* enemy = FindBy(Get<EnemyDatabase>().enemyData, &EnemyData::enemyTag, entry.enemyTag);
            // ASSERT leaves this helper but not the test, so an unknown enemy ends the check of
            // its wave and the caller goes on with the next one.
            ASSERT_TRUE(enemy);
            EXPECT_GT(entry.count, 0);
            // Levels count from zero: with a levelsCount of 3, the highest level allowed is 2.
            EXPECT_LT(entry.enemyLevel, enemy->levelsCount);
        }
    }
};

TEST_F(DatabasesTest, EveryItemEnemyEffectAndModeHasItsRecord) {
    ExpectAnEntryForEachTag("Items", Get<ItemsDatabase>().items, &WalletItemData::itemTag);
    // Blueprints have their records in the same list as the items.
    ExpectAnEntryForEachTag("Blueprints", Get<ItemsDatabase>().items, &WalletItemData::itemTag);
    ExpectAnEntryForEachTag("Enemies", Get<EnemyDatabase>().enemyData, &EnemyData::enemyTag);
    ExpectAnEntryForEachTag("VFXs", Get<VFXDatabase>().vfxData, &VFXData::vfxTag);
    ExpectAnEntryForEachTag("Level Mode", Get<KRLevelDatabase>().levelModeData, &LevelModeDataView::modeTag);
}

TEST_F(DatabasesTest, EveryLevelHasAModeASceneOfItsOwnAndPlayableWaves) {
    std::vector<KRScene> scenes;
    for (const KRLevelContainer& record : Get<KRLevelDatabase>().levels) {
        SCOPED_TRACE(record.Name());
        const KRLevelData& data = record.levelData;
        const KRTag mode = Get<IKRLevelService>().GetLevelMode(KRLevel::FromContainer(record));
        EXPECT_TRUE(mode.IsSet());
        // The list holds the scenes of the levels before this one, so a shared scene is reported
        // at the second level that uses it.
        EXPECT_TRUE(data.scene.IsSet() && !Contains(scenes, data.scene));
        scenes.push_back(data.scene);

        // This works both ways: a boss level must have no usual waves, and a level of another mode
        // must have some. The final wave is required of both.
        EXPECT_EQ(data.usualWaves.empty(), mode == KRTags::Level_Mode__Boss);
        for (const WaveData& wave : data.usualWaves) ExpectPlayable(wave);
        ExpectPlayable(data.finalWave);
    }
}

TEST_F(DatabasesTest, ARepeatedOrMissingKeyIsRefusedWithItsPlace) {
    const auto faultOf = [](const std::string& second) {
        const std::string text = R"({"items": [{"itemTag": "Items/Gem"},)" + ('\n' + second) + "]}";
        ItemsDatabase database;
        return test::ThrownBy([&] { ReadInto(database, Json::Parse(text, "items.json")); });
    };
    EXPECT_THAT(faultOf(R"({"itemTag": "Items/Gem"})"), testing::ContainsRegex("items.json:2.*repeats.*items.json:1"));
    EXPECT_THAT(faultOf("{}"), testing::ContainsRegex("items.json:2.*itemTag"));
}

TEST_F(DatabasesTest, AnUntaggedVibrationAnswersEveryQuestionThatReachesIt) {
    VibrationsDatabase database;
    database.vibrationsData = {{KRTags::Vibration__EnemyDie, 3}};
    EXPECT_EQ(database.GetVibrationData(KRTags::Vibration__EnemyDie).presetType, 3);
    // No record is untagged yet, so an unset tag finds nothing and the answer has preset 0.
    EXPECT_EQ(database.GetVibrationData({}).presetType, 0);

    // Put in front, the untagged record is reached before the one for EnemyDie and answers 5 in
    // place of 3. The order of the records therefore matters.
    database.vibrationsData.insert(database.vibrationsData.begin(), {{}, 5});
    EXPECT_EQ(database.GetVibrationData(KRTags::Vibration__EnemyDie).presetType, 5);
}

TEST_F(DatabasesTest, GearRecordsKeepTheirSavedForm) {
    // The whole text is compared, so renaming, reordering or dropping a field fails here, as does
    // writing a rarity as a number.
    EXPECT_EQ(ToJson(StuffRuntimeContainer(7, Rarity::Epic)).Dump(),
              R"({"Index":7,"Level":0,"IsNew":true,"IsEquip":false,"Rarity":"Epic"})");
    EXPECT_EQ(ToJson(StuffRuntimeData()).Dump(),
              R"({"StuffCollected":0,"LastStuffRarityCount":{"Item1":"Common","Item2":0},)"
              R"("LastDropStuffCount":{"Item1":null,"Item2":0},"LastDropStuffGroupCount":{"Item1":null,"Item2":0},)"
              R"("LockDropStuff":[],"LockDropStuffGroup":[]})");
}

}  // namespace
}  // namespace game
