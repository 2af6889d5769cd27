/*
 * Reads and writes structs whose fields are listed by macro, and checks the values that come out
 * as well as the wording and place of each fault. The fixture registers two types and one
 * identifier, then a test provides JSON under a key and loads it as an asset, reads it through
 * ContentFiles, or parses it directly. Shop stands for content, which refuses unknown fields, and
 * Progress for saves, which tolerate them. Identifiers go by name in content and by id and name
 * together in a save.
 */
#include <sys/stat.h>

#include "engine/assets/asset.h"
#include "engine/assets/content_files.h"
#include "engine/assets/identifier_catalog.h"
#include "engine/assets/type_registry.h"
#include "engine/device/temporary_folder.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using test::ThrownBy;
using testing::HasSubstr;

// Best follows an explicit 4 and so is 5, which tells its value apart from its position in the
// list.
KR_ENUM(Grade, Plain, Fine = 4, Best);

struct Tag : Identifier {
    using Identifier::Identifier;
};
// The first text is the id and the second the name. Content writes "Items/Cash", a save writes
// "1111_Items/Cash".
constexpr Tag kCash(Tag::Literal{"1111", "Items/Cash"});

/// Named after the records that it describes, as texts are.
struct Caption : Identifier {
    using Identifier::Identifier;
};

// A Chest owns its prizes as unique_ptr<IPrize>, so deleting a Coins through this base needs the
// virtual destructor.
struct IPrize {
    virtual ~IPrize() = default;
};

struct Coins : Object, IPrize {
    int amount = 1;
    KR_FIELDS(amount);
};

class Chest : public Coins {
public:
    std::vector<std::unique_ptr<IPrize>> inside;

private:
    void OnLoaded(const Json& source) const {
        if (amount < 0) source.At("amount").Fail("a chest cannot owe");
    }
    // A Chest without 'inside' is refused, while the inherited amount may be left out and stays 1.
    KR_DERIVED_FIELDS(Coins, Required(inside));
};

struct Shop {
    Tag currency;
    Grade grade = Grade::Plain;
    Color color;
    Curve demand;
    Asset<IPrize> prize;
    Vec3 scale{1};
    KR_FIELDS(currency, grade, color, demand, Optional(prize), scale);
};

// Each member is saved in a shape of its own: the pair as Item1 and Item2, the map by Tag as a
// list of Key and Value, the map by int as an object with text keys, and an empty Tag or optional
// as null.
struct Progress {
    Tag Last;
    Grade Best = Grade::Plain;
    float Share = 0;
    std::optional<int> Day;
    std::pair<Tag, int> Price;
    OrderedMap<Tag, int> Items;
    OrderedMap<int, std::vector<bool>> Claimed;
    DateTime Seen;
    int Saves = 0;

    // Called by ToJson before the fields are written, so a count of 0 is already 1 in the text.
    void OnBeforeSave() { ++Saves; }
    KR_FIELDS(Last, Best, Share, Day, Price, Items, Claimed, Seen, Saves);
};

class FieldsTest : public test::EngineTest {
protected:
    // Runs anew for each test. Without it "type": "Chest" would fail with "there is no type" and
    // "Items/Cash" with "there is no Tag".
    FieldsTest() {
        TypeRegistry::Get().Add<Coins, Chest>();
        IdentifierCatalog::Get().Add(kCash);
    }

    // Gives the message of what the load throws. Each call replaces the content under the same
    // key, so a fault in the given text is placed in shop.json.
    static std::string FaultsOf(std::string_view json) {
        return ThrownBy([&] {
            Provide("shop", json);
            Asset<Shop>::Load("shop");
        });
    }
};

TEST_F(FieldsTest, LoadsNestedMixedAndSharedDefinitions) {
    // The bare "Coins" is short for an object with only a type, and so keeps the default amount of
    // 1.
    Provide("chest", R"({"type": "Chest", "amount": 3, "inside": ["Coins", {"type": "Coins", "amount": 9}]})");
    Provide("shop", R"({"currency": "Items/Cash", "grade": "Best", "color": "#FF000080", "demand": [[0, 1], [1, 3]],
                        "prize": "chest"})");
    const Shop& shop = *Asset<Shop>::Load("shop");

    EXPECT_EQ(shop.currency, kCash);
    EXPECT_EQ(static_cast<int>(shop.grade), 5);
    // The last two digits are the alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(shop.color.a, 0.5f, 0.01f);
    // The last key stands at time 1 with the value 3, and the curve holds that value beyond it.
    EXPECT_EQ(shop.demand.Evaluate(2), 3);
    EXPECT_EQ(shop.prize, Asset<IPrize>::Load("chest"));

    Chest copy;
    // A plain copy would not compile, as unique_ptr cannot be copied. CopyFields makes new objects
    // for the list, with their types and amounts.
    CopyFields(dynamic_cast<Chest&>(*shop.prize), copy);
    EXPECT_EQ(ToJson(copy).Dump(),
              R"({"amount":3,"inside":[{"type":"Coins","amount":1},{"type":"Coins","amount":9}]})");
    // Overwrite touches only what the JSON holds: inside is missing here, although it is required
    // elsewhere, and keeps its two prizes.
    ReadInto(copy, Json::Parse(R"({"amount": 4})"), Reader::Form::Overwrite);
    EXPECT_EQ(copy.amount, 4);
    EXPECT_EQ(copy.inside.size(), 2u);
}

TEST_F(FieldsTest, IdentifiersAreAbsentNoneOrSet) {
    EXPECT_TRUE(FromJson<Shop>(Json::Object()).currency.IsAbsent());
    EXPECT_TRUE(FromJson<Tag>("None").IsNone());
    // The id decides and not the name: a blank id is none despite "Items/Cash", while "1111" is
    // set and equals kCash even when it is named "None".
    EXPECT_TRUE(Tag(" ", "Items/Cash").IsNone());
    EXPECT_TRUE(Tag("1111", "None").IsSet());
    EXPECT_EQ(Tag("1111", "None"), kCash);
    EXPECT_NE(Tag(), FromJson<Tag>("None"));
}

TEST_F(FieldsTest, BadContentNamesTheFileAndThePlace) {
    // Extended by shop in one case below, which closes the circle shop, loop, shop. The fault is
    // placed in loop.json, where the circle closes.
    Provide("loop", R"({"extends": "shop"})");
    // The cost of 1 is only a default. The last case passes the text "2" instead, which fails
    // where it reaches the whole number amount.
    Provide("priced", R"({"params": {"cost": 1}, "prize": {"type": "Coins", "amount": "$cost"}})");
    const std::pair<std::string, const char*> cases[] = {
        {"{\n\"grade\": }", "shop.json:2: syntax error"},
        {"{\"grade\": \"Fine\",\n\"grade\": \"Best\"}", "shop.json:2: 'grade' stands here twice"},
        {std::string(100000, '['), "shop.json:1: nested too deeply"},
        {"[]", "shop.json:1: expected an object, found a list"},
        {"{\n\"colour\": 1\n}", "shop.json:2: Shop has no field 'colour' (did you mean 'color'?)"},
        {"{\n\"currency\": 1\n}", "shop.json:2: expected a text, found a whole number ('currency')"},
        {R"({"currency": "Items/Gold"})", "shop.json:1: there is no Tag 'Items/Gold'"},
        {R"({"grade": "Poor"})", "shop.json:1: 'Poor' is none of Plain, Fine, Best"},
        {R"({"prize": {"type": "Gem"}})", "shop.json:1: there is no type 'Gem'"},
        {R"({"prize": {"amount": 2}})", "shop.json:1: 'type' is missing"},
        {R"({"prize": {"type": "Coins", "amount": 1.5}})", "expected a whole number, found a number ('amount')"},
        {R"({"prize": {"type": "Chest"}})", "shop.json:1: Chest needs 'inside'"},
        {"{\"prize\": {\"type\": \"Chest\", \"inside\": [\"Coins\"],\n\"amount\": -1}}", ":2: a chest cannot owe"},
        {R"({"prize": "nowhere"})", "shop.json:1: cannot read tests/fixtures/nowhere.json"},
        {R"({"extends": "../fixtures/x"})", "shop.json:1: there is no file '../fixtures/x'"},
        {R"({"extends": "loop"})", "loop.json:1: 'shop' extends itself"},
        {R"({"grade": "$size"})", "shop.json:1: there is no value 'size'"},
        {R"({"scale": "1.5"})", "shop.json:1: expected a number or a list of 3 numbers, found a text ('scale')"},
        {R"({"scale": [1, 2]})", "expected a number or a list of 3 numbers, found a list of 2 ('scale')"},
        // Named as it was given, not as the field that takes it.
        {"{\"extends\": \"priced\",\n\"with\": {\"cost\": \"2\"}}",
         "shop.json:2: expected a whole number, found a text ('cost')"},
    };
    for (const auto& [json, fault] : cases) EXPECT_THAT(FaultsOf(json), HasSubstr(fault));
    // Unknown fields are gathered, so that one throw names both, each on a line of its own.
    EXPECT_THAT(FaultsOf(R"({"a": 1, "b": 2})"), testing::ContainsRegex("'a'\n.*'b'"));
}

// Without an engine, whose content folder is another.
TEST(ContentFilesTest, OnlyRegularFilesOfAModestSizeAreRead) {
    const TemporaryFolder folder;
    folder.Write("small.json", "{}");
    // Opening a pipe that nobody writes to would block, so the refusal has to come before the file
    // is opened; otherwise this test would hang.
    ASSERT_EQ(mkfifo((folder.Path() / "pipe.json").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "folder.json");
    folder.Write("huge.json", "");
    // Grows the file to its size without writing fifty million bytes.
    std::filesystem::resize_file(folder.Path() / "huge.json", 50'000'000);

    ContentFiles files(folder.Path());
    EXPECT_THAT(ThrownBy([&] { files.Parsed("pipe"); }), HasSubstr("pipe.json: it is not a regular file"));
    EXPECT_THAT(ThrownBy([&] { files.Parsed("huge"); }),
                HasSubstr("huge.json: it holds 50000000 bytes, more than the 1048576 that a content file may hold"));
    EXPECT_TRUE(files.Parsed("small").IsObject());
    // A folder.json is there, but as a directory, and only a regular file counts.
    EXPECT_FALSE(files.Exists("folder"));
}

TEST_F(FieldsTest, FilesExtendOthersWithParametersAndKeepThePlacesOfTheirValues) {
    Provide("theme", R"({"sizes": {"big": 40}})");
    // The default of size is itself a reference, to big within sizes in theme.json, and so becomes
    // 40.
    Provide("box", R"({"params": {"size": "$theme:sizes.big", "text": "?"},
                       "look": {"size": "$size", "text": "$text", "frame": true}, "list": [1, 2]})");
    // Objects merge member by member, null removes a member and a list replaces the whole list:
    // look loses frame and gains lit, and [1, 2] becomes [3]. The given "$5" is taken as plain
    // text and not looked up as a parameter.
    Provide("sign", R"({"extends": "box", "with": {"text": "$5"}, "look": {"frame": null, "lit": true}, "list": [3]})");
    Provide("typo", R"({"extends": "box", "with": {"txet": "A"}})");

    const Json sign = ContentFiles::Get().Read("sign");
    EXPECT_EQ(sign.Dump(), R"({"look":{"size":40,"text":"$5","lit":true},"list":[3]})");
    // The 40 passed through box and sign, yet it keeps the place where it was written.
    EXPECT_EQ(sign.At("look").At("size").Place(), "theme.json:1");
    EXPECT_THAT(ThrownBy([] { ContentFiles::Get().Read("typo"); }), HasSubstr("has no parameter 'txet'"));
}

TEST_F(FieldsTest, AMissingIdentifierIsOfferedOneOfItsKindThatIsASlipAwayAndNeverOneNamedApart) {
    IdentifierCatalog& catalog = IdentifierCatalog::Get();
    catalog.Add(Tag("2222", "Items/Bullets_2"));
    catalog.NameApart(typeid(Caption), "text");
    // The second argument is passed only for its type; its value is not used.
    const auto faultOf = [](std::string_view written, auto kind) {
        return ThrownBy([&] { FromJson<decltype(kind)>(Json::Parse(written)); });
    };
    EXPECT_THAT(faultOf(R"("Items/Cesh")", Tag()),
                HasSubstr("there is no Tag 'Items/Cesh': did you mean 'Items/Cash'?"));
    EXPECT_THAT(faultOf(R"("Items/Bulets_2")", Tag()), HasSubstr("did you mean 'Items/Bullets_2'?"));
    // Another number is another record, and a text named as a record lacks only the text.
    EXPECT_THAT(faultOf(R"("Items/Bullets_3")", Tag()), testing::EndsWith("there is no Tag 'Items/Bullets_3'"));
    // The catalog holds this very name, but as a Tag, and a Caption is not looked up among Tags.
    EXPECT_THAT(faultOf(R"("Items/Cash")", Caption()), testing::EndsWith("there is no text 'Items/Cash'"));
}

TEST_F(FieldsTest, SavedFormsSurviveARoundTrip) {
    const Progress progress{{}, Grade::Fine, 0.1f, {}, {kCash, 5}, {{kCash, 7}}, {{3, {true}}}, DateTime(2030, 1, 2)};
    const std::string text = ToJson(progress).Dump();
    EXPECT_EQ(text,
              R"({"Last":null,"Best":"Fine","Share":0.1,"Day":null,"Price":{"Item1":"1111_Items/Cash","Item2":5},)"
              R"("Items":[{"Key":"1111_Items/Cash","Value":7}],"Claimed":{"3":[true]},)"
              R"("Seen":"2030-01-02T00:00:00","Saves":1})");

    auto loaded = FromJson<Progress>(Json::Parse(text), Reader::Form::Saved);
    // The loaded count is already 1, so writing it again would give 2 and the texts would differ.
    loaded.Saves = 0;
    EXPECT_EQ(ToJson(loaded).Dump(), text);
}

TEST_F(FieldsTest, ASaveMayHoldUnknownFieldsNullKeysAndNamesWithUnderscores) {
    // The id ends at the first underscore, which leaves "1111" and the name "Items/Cash_2".
    // Splitting at the last one would give an id that is not that of kCash.
    const Json saved = Json::Parse(R"({"Old": 1, "Last": "1111_Items/Cash_2", "Items": [{"Key": null, "Value": 1}]})");
    const auto progress = FromJson<Progress>(saved, Reader::Form::Saved);
    EXPECT_EQ(progress.Last, kCash);
    // An entry with a null key is dropped, and the rest of the save still loads.
    EXPECT_TRUE(progress.Items.empty());
}

TEST_F(FieldsTest, NotesWhereContentNamesAnIdentifierOnlyWhileUsesAreKept) {
    IdentifierCatalog& catalog = IdentifierCatalog::Get();
    const auto load = [](const std::string& key) {
        // Each load has a key of its own, so the noted place tells which of them was recorded.
        Provide(key, R"({"currency": "Items/Cash", "grade": "Best", "color": "#FFFFFF", "demand": []})");
        Asset<Shop>::Load(key);
    };
    load("before");
    catalog.KeepUses(true);
    load("kept");
    ASSERT_EQ(catalog.Uses().size(), 1u);
    EXPECT_EQ(catalog.Uses()[0].identifier, kCash);
    EXPECT_EQ(*catalog.Uses()[0].kind, typeid(Tag));
    EXPECT_EQ(catalog.Uses()[0].place, "kept.json:1");
    // Turning it off also empties the list of uses.
    catalog.KeepUses(false);
    EXPECT_TRUE(catalog.Uses().empty());
}

}  // namespace
}  // namespace engine
