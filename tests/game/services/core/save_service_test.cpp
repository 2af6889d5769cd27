/*
 * Checks how SaveService turns values into Preferences entries and back. Plain values keep their
 * own type in the store, while records become JSON text. Whatever cannot be read is moved to a
 * second key ending in ".unreadable-1" and reported, and the caller gets the fallback, so tests
 * compare both the loaded value and the raw store.
 */
#include "game/services/core/save_service.h"

#include <limits>

#include "engine/assets/identifier_catalog.h"
#include "game/ids/kinds.h"
#include "game/model/rarity.h"
#include "support/engine_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

// One field of each kind that needs its own saved form: an identifier, an enum, a pair and a map
// with identifiers as keys. KR_FIELDS gives the names and the order in which they are written.
struct Locker {
    KRStuff worn;
    Rarity best = Rarity::Common;
    std::pair<KRStuff, int> selected;
    OrderedMap<KRStuff, int> counts;
    KR_FIELDS(worn, best, selected, counts);
};

class SaveServiceTest : public test::EngineTest {
protected:
    // Identifiers are resolved through the catalog on loading, so the rifle has to be known there
    // before a test reads a record that names it.
    SaveServiceTest() { IdentifierCatalog::Get().Add(_rifle); }

    const KRStuff _rifle{"11111111-2222-3333-4444-555555555555", "Weapons/Rifle"};
    SaveService _saves;
    Preferences& _store = Preferences::Get();
};

TEST_F(SaveServiceTest, PlainValuesAreStoredNatively) {
    _saves.Save("level", 7);
    _saves.Save("rated", true);
    _saves.Save("name", "Doc");
    _saves.Save("gone", 1);
    _saves.Remove("gone");

    // The whole store is compared, which also proves that "gone" left nothing behind.
    EXPECT_EQ(_store.All(), (Preferences::Records{{"level", 7}, {"rated", true}, {"name", std::string("Doc")}}));
    EXPECT_EQ(_saves.Load<int>("level"), 7);
    EXPECT_EQ(_saves.Load("gone", 3), 3);
    EXPECT_EQ(_saves.Load<std::string>("name"), "Doc");
}

TEST_F(SaveServiceTest, ARecordHasItsSavedForm) {
    _saves.Save("locker", Locker{.best = Rarity::Epic, .selected = {_rifle, 2}, .counts = {{_rifle, 5}}});

    // The exact text matters: an unset identifier is null, an enum goes by its name, a pair
    // becomes Item1 and Item2, and a map is an array of Key and Value objects in place of a JSON
    // object.
    EXPECT_EQ(_store.GetText("locker"),
              R"({"worn":null,"best":"Epic",)"
              R"("selected":{"Item1":"11111111-2222-3333-4444-555555555555_Weapons/Rifle","Item2":2},)"
              R"("counts":[{"Key":"11111111-2222-3333-4444-555555555555_Weapons/Rifle","Value":5}]})");
    const auto loaded = _saves.Load<Locker>("locker");
    EXPECT_EQ(loaded.best, Rarity::Epic);
    EXPECT_THAT(loaded.selected, Pair(_rifle, 2));
    EXPECT_TRUE((loaded.counts == OrderedMap<KRStuff, int>{{_rifle, 5}}));
}

TEST_F(SaveServiceTest, KeysThatNameNothingAreSkippedAndAnUnderscoreInANameIsHarmless) {
    // Four of the five entries name nothing known: no key, a null key, nonsense and an identifier
    // outside the catalog. The last has another name than the catalog's rifle but the same leading
    // identifier, and that alone decides, so its 5 is kept.
    _store.SetText("locker", R"({"worn": "99999999-2222-3333-4444-555555555555_Weapons/Retired", "counts": [
        {"Value": 1}, {"Key": null, "Value": 2}, {"Key": "nonsense", "Value": 3},
        {"Key": "99999999-2222-3333-4444-555555555555_Weapons/Retired", "Value": 4},
        {"Key": "11111111-2222-3333-4444-555555555555_Weapons/Rifle_Mk_2", "Value": 5}]})");

    const auto loaded = _saves.Load<Locker>("locker");

    EXPECT_TRUE(loaded.worn.IsAbsent());
    EXPECT_TRUE((loaded.counts == OrderedMap<KRStuff, int>{{_rifle, 5}}));
}

TEST_F(SaveServiceTest, AnUnreadableRecordIsKeptAsideAndReportedOnce) {
    _saves.Save("other", 1);
    for (const std::string text :
         {"", "{\"best\":", "[]", R"({"best": "Epic", "counts": 3})", R"({"best": "Shiny"})",
          R"({"counts": [{"Key": "11111111-2222-3333-4444-555555555555_Weapons/Rifle", "Value": 2147483647}]})",
          R"({"selected": {"Item1": null, "Item2": -2147483648}})"}) {
        SCOPED_TRACE(text);
        const test::ExpectedErrors errors;
        _store.SetText("locker", text);

        // The fallback comes back whole: the text with a readable "Epic" but broken counts gives
        // Rare too, so no half-read record gets out.
        EXPECT_EQ(_saves.Load("locker", Locker{.best = Rarity::Rare}).best, Rarity::Rare);
        // The second load finds nothing under the key any more and gives a plain Locker, which is
        // why the two loads report a single error.
        EXPECT_EQ(_saves.Load<Locker>("locker").best, Rarity::Common);

        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("locker")));
        // The fallback "lost" tells a missing entry from the empty text, which is one of the
        // cases.
        EXPECT_EQ(_store.GetText("locker.unreadable-1", "lost"), text);
        _store.Remove("locker.unreadable-1");
    }
    EXPECT_EQ(_saves.Load<int>("other"), 1);
}

TEST_F(SaveServiceTest, ANumberOutOfRangeIsKeptAside) {
    for (const int extreme : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 100'000'001}) {
        const test::ExpectedErrors errors;
        // Saving takes the number as it is; the range is checked on loading.
        _saves.Save("cash", extreme);

        EXPECT_EQ(_saves.Load("cash", 5), 5);

        EXPECT_THAT(errors.Messages(), ElementsAre(HasSubstr("out of range")));
        EXPECT_EQ(_store.GetInt("cash.unreadable-1"), extreme);
        _store.Remove("cash.unreadable-1");
    }
    // The limit itself is still allowed: -100,000,000 loads, while 100,000,001 above was one too
    // many.
    _saves.Save("cash", -100'000'000);
    EXPECT_EQ(_saves.Load<int>("cash"), -100'000'000);
}

TEST_F(SaveServiceTest, AValueOfAnotherKindIsKeptAside) {
    const test::ExpectedErrors errors;
    _saves.Save("locker", 4);

    EXPECT_EQ(_saves.Load("locker", Locker{.best = Rarity::Rare}).best, Rarity::Rare);

    EXPECT_EQ(errors.Messages().size(), 1u);
    // The value set aside keeps its type, a number here and not text.
    EXPECT_EQ(_store.GetInt("locker.unreadable-1"), 4);
}

}  // namespace
}  // namespace game
