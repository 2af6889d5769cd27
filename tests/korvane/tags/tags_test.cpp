/*
 * Pins how tags compare, how a filter matches them and how the service finds them by identifier,
 * name and group. The first two tests work on plain values, and the last starts a root with a
 * small database.
 */
#include "korvane/korvane_test.h"
#include "korvane/tags/tags_service.h"

namespace korvane {
namespace {

using Tags = std::vector<KRTag>;
using KRTagsTest = KorvaneTest;

const KRTag kCash("t1", "Items/Cash"), kGem("t2", "Items/Gem"), kBoom("t3", "Audio/Big_Boom");

TEST(KRType, OnlyEqualsMindsTheKindAndAFreshIdentifierIsNotNone) {
    // The operator looks at the identifier alone, so a tag equals a group with the same one.
    // Equals also asks for the same kind, and neither minds the name.
    EXPECT_TRUE(kCash == KRTagsGroup("t1", "Other"));
    EXPECT_FALSE(kCash.Equals(KRTagsGroup("t1", "Other")));
    EXPECT_TRUE(kCash.Equals(KRTag("t1", "Other")));

    KRTag tag = KRTag::Fresh();
    EXPECT_TRUE(tag.IsNameNone() && tag.IsSet());
    tag.Reset();
    EXPECT_TRUE(tag.IsNone());
}

TEST(HasTag, AnAbsentOrEmptyFilterMatchesEverythingAndANoneTagDoesNot) {
    // The first argument is the filter and the second holds the tags to test.
    EXPECT_TRUE(HasTag(KRTag(), Tags()));
    EXPECT_TRUE(HasTag(Tags(), kCash));
    EXPECT_TRUE(HasTag(Tags{kGem, KRTag()}, Tags{kCash}));
    EXPECT_TRUE(HasTag(Tags{kCash, kGem}, Tags{kBoom, kGem}));
    EXPECT_FALSE(HasTag(Tags{kCash, kGem}, Tags{kBoom}));
    // An absent tag inside a filter list matches a thing that has tags, as two checks above, but
    // not a thing without them.
    EXPECT_FALSE(HasTag(Tags{KRTag()}, Tags()));
    EXPECT_FALSE(HasTag(KRTag::None(), kCash));
    EXPECT_FALSE(HasTag(kCash, KRTag()));
}

TEST_F(KRTagsTest, FindsTagsAndTheirGroupsAndASavedNameIsCutAtItsUnderscore) {
    const auto database = Database(R"({"type": "KRTagsDatabase", "groups": [
        {"name": "Items", "id": "g1", "tags": [{"name": "Cash", "id": "t1"}]},
        {"name": "Audio", "id": "g2", "tags": [{"name": "Big_Boom", "id": "t3"}]}]})");
    Start([&](IKRContainer& container) {
        container.Bind(database);
        container.Create<IKRTagsService, KRTagsService>();
    });
    const auto& tags = Container().Require<IKRTagsService>();
    const auto saved = FromJson<KRTag>(ToJson(tags.GetKRTagByID("t3")), Reader::Form::Saved);

    // The identifier survives the cut, so the tag still leads to its group below.
    EXPECT_EQ(saved.Name(), "Audio/Big");
    EXPECT_EQ(tags.GetKRTagsGroup(saved).Name(), "Audio");
    EXPECT_EQ(tags.GetKRTagByName("Items/Cash"), kCash);
    EXPECT_TRUE(tags.GetKRTagByName("Cash").IsAbsent());
    // The Items group exists, but no tag in it has this identifier; the group part of the name is
    // not enough.
    EXPECT_TRUE(tags.GetKRTagsGroup(kGem).IsAbsent());

    database->UpdateRemoteData(R"({"groups": []})");
    EXPECT_TRUE(database->GetGenerationData()[0].Properties.empty());
}

}  // namespace
}  // namespace korvane
