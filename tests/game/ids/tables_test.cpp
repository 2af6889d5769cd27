/*
 * Checks that identifier constants carry their exact paths, partly at compile time, and that a
 * catalog filled by RegisterIdentifiers finds them by type and path.
 */
#include <gtest/gtest.h>

#include "game/ids/animator_hash_strings.h"
#include "game/ids/bonus_stuffs.h"
#include "game/ids/buttons.h"
#include "game/ids/notifications.h"
#include "game/ids/register_identifiers.h"
#include "game/ids/scenes.h"
#include "game/ids/tags.h"
#include "game/ids/tags_groups.h"

namespace game {
namespace {

// The comma, the spaces and the slash all turn into underscores, so the path cannot be worked back
// from the constant and has to be stored.
static_assert(KRButtons::Popups__No_Ads_Offer__No__thanks.Name() == "Popups/No Ads Offer/No, thanks");
static_assert(KRScenes::Levels__Tutorial_level__1_.Name() == "Levels/Tutorial level (1)");
static_assert(KRNotifications::_1_Day.Name() == "1 Day");
static_assert(KRBonusStuffs::Weapons__Golden_Rifle.Name() == "Weapons/Golden Rifle");
static_assert(AnimatorHashStrings::State != AnimatorHashStrings::state);

TEST(IdentifierTables, AreFoundByKindAndPath) {
    IdentifierCatalog catalog;
    RegisterIdentifiers(catalog);

    EXPECT_EQ(catalog.Find(typeid(KRTag), "Items/Cash"), KRTags::Items__Cash);
    EXPECT_EQ(catalog.Find(typeid(KRTagsGroup), "Items"), KRTagsGroups::Items);
    // "Items" exists as a group, but the same path asked for as a tag must come back absent.
    EXPECT_TRUE(catalog.Find(typeid(KRTag), "Items").IsAbsent());
}

}  // namespace
}  // namespace game
