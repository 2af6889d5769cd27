/*
 * Checks the gear a player owns: adding, wearing, sorting, upgrading and merging copies, and the
 * bonus gear that stands in for it. A copy is a gear type with an index within that type, and
 * kStarter is the pistol copy that a new player gets. Tests change the gear and then often
 * restart, because the totals of worn gear are rebuilt from the saved copies. The total damage
 * serves as a short check of which weapon is worn and at what level.
 */
#include "game/ids/bonus_stuffs.h"
#include "game/ids/events.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags_groups.h"
#include "game/services/core/event_bus.h"
#include "game/services/meta/bonus_stuff_service.h"
#include "game/services/meta/gear_test.h"
#include "game/services/meta/stuff_comparers.h"

namespace game {
namespace {

using enum Rarity;
using testing::ElementsAre;
using testing::IsEmpty;

class StuffInventoryTest : public GearTest {
protected:
    static float Damage() { return Gear().GetEquippedParameterValue(KRTags::Parameters__Damage); }

    // Blueprints are added in advance, ten per level, and they are weapon blueprints, so the copy
    // must be a weapon. Passing true gets past a lack of cash.
    static void UpgradeForFree(const StuffCopy& copy, int times) {
        Gear().AddBlueprint(KRTags::Blueprints__Weapons, 10 * times);
        for (int i = 0; i < times; ++i) Gear().Upgrade(copy, true);
    }
};

TEST_F(StuffInventoryTest, TheStarterIsGivenOnceAndSavedInItsFixedForm) {
    EXPECT_THAT(Gear().GetAvailableStuff(), ElementsAre(kStarter));
    // The saved text is compared whole, so a field that is renamed, added or moved shows up here.
    // Existing saves depend on this form.
    EXPECT_EQ(Saved(KeyOf(kPistol)), R"({"0":{"Index":0,"Level":0,"IsNew":true,"IsEquip":true,"Rarity":"Common"}})");
    EXPECT_EQ(Saved("StuffRuntimeContainer"),
              R"({"StuffCollected":1,"LastStuffRarityCount":{"Item1":"Common","Item2":0},)"
              R"("LastDropStuffCount":{"Item1":null,"Item2":0},"LastDropStuffGroupCount":{"Item1":null,"Item2":0},)"
              R"("LockDropStuff":[],"LockDropStuffGroup":[]})");
    EXPECT_EQ(Saved("InventorySortMethod"), "ByType");
}

TEST_F(StuffInventoryTest, EquippingSwapsTheTotalsWhichARestartRebuilds) {
    const StuffCopy better = Gear().AddStuff(kPistol, Uncommon);
    const StuffCopy cap = Gear().AddStuff(kCap, Common);
    // Indices are counted per type: the second pistol cannot have the starter's 0, while the first
    // cap can.
    EXPECT_NE(better.index, 0);
    EXPECT_EQ(cap.index, 0);
    Hear(KREvents::Game__StuffChanged, "changed");
    Hear(Gear().StuffEquipped, "equipped");

    Gear().Equip(better);
    // Wearing one copy gives one broadcast and then one signal, although another copy was taken
    // off for it.
    EXPECT_THAT(_heard, ElementsAre("changed", "equipped"));
    Gear().Equip(cap);
    // Equipping a copy that is already worn must leave the totals as they are.
    Gear().Equip(cap);
    Gear().SetNew(cap, false);
    EXPECT_EQ(Damage(), 30);

    RestartWith();
    EXPECT_EQ(Damage(), 30);
    EXPECT_FALSE(Gear().IsEquip(kStarter));
    EXPECT_FALSE(Gear().IsNew(cap));
    EXPECT_THAT(Gear().GetEquippedParameters().Keys(), ElementsAre(KRStuffsGroups::Weapons, KRStuffsGroups::Helmet));
    // An assertion, because the next line reads the first element.
    ASSERT_EQ(Gear().GetEquippedStuffAbilities().size(), 1u);
    EXPECT_EQ(Gear().GetEquippedStuffAbilities()[0]->GetTitle(), "1");

    Gear().Unequip(cap, false, true);
    // No Unequip is needed first: a group holds one worn copy, so the starter takes the other
    // pistol's place and the damage falls from 30 to 10.
    Gear().Equip(kStarter);
    EXPECT_EQ(Damage(), 10);
    EXPECT_FALSE(Gear().GetEquippedStuff(KRStuffsGroups::Helmet));
    EXPECT_THAT(Gear().GetEquippedStuffAbilities(), IsEmpty());
}

TEST_F(StuffInventoryTest, TheFirstEntryOfARarityGivesItsValuesButAllEntriesGiveTags) {
    EXPECT_EQ(Gear().GetParameterValue(kStarter, KRTags::Parameters__Damage, 2), 14);
    // The pistol lists Range as a parameter, but not in the entry that gives its values, so it
    // reads as 0 instead of failing.
    EXPECT_EQ(Gear().GetParameterView(kStarter, KRTags::Parameters__Range, 0), "0");
    EXPECT_THAT(Gear().GetParameters(kPistol), ElementsAre(KRTags::Parameters__Damage, KRTags::Parameters__Range));
    EXPECT_EQ(Gear().GetAllParameters().size(), 3u);
}

TEST_F(StuffInventoryTest, CallsThatMakeNoSenseLeaveTheSaveAlone) {
    const StuffCopy spare = Gear().AddStuff(kRevolver, Common);
    const StuffCopy notOwned{kPistol, 7};
    const Preferences::Records before = Preferences::Get().All();

    // These five calls throw: bonus gear cannot be owned, the copy with index 7 does not exist,
    // and gear cannot be sorted by level.
    EXPECT_THROW(Gear().AddStuff(KRBonusStuffs::Weapons__Golden_Rifle, Common), Error);
    EXPECT_THROW(Gear().Equip(notOwned), Error);
    EXPECT_THROW(Gear().SetNew(notOwned, false), Error);
    EXPECT_THROW(Gear().Upgrade(notOwned, false), Error);
    EXPECT_THROW(Gear().SetSortMethod(SortMethod::ByLevel), Error);
    // These four calls are ignored without an error. The last one names the worn starter: a weapon
    // is not taken off this way, so the player is never left unarmed.
    Gear().AddStuffToMerge(notOwned);
    Gear().Unequip(notOwned, true, true);
    Gear().Unequip(spare, true, true);
    Gear().Unequip(kStarter, false, true);

    EXPECT_EQ(Preferences::Get().All(), before);
    EXPECT_TRUE(Gear().IsMergeEmpty());
    EXPECT_EQ(Damage(), 10);
}

TEST_F(StuffInventoryTest, ASaveWhoseWeaponIsGoneStillArmsThePlayer) {
    // This start uses the real content, which has the shotgun. The test's own content lacks it, so
    // after the next restart the worn weapon no longer exists.
    Restart();
    Gear().Equip(Gear().AddStuff(KRStuffs::Weapons__Shotgun, Epic));
    const StuffCopy cap = Gear().AddStuff(kCap, Rare);

    RestartWith();
    EXPECT_THAT(Gear().GetAvailableStuff(), ElementsAre(kStarter, cap));
    EXPECT_TRUE(Gear().IsEquip(kStarter));

    // With no pistol copy left in the save, the starter has to be given again and worn.
    Overwrite(KeyOf(kPistol), "{}");
    RestartWith();
    EXPECT_TRUE(Gear().IsEquip(kStarter));
}

TEST_F(StuffInventoryTest, ListsFollowTheSortMethodAndPutWhatMergesFirst) {
    const StuffCopy epicCap = Gear().AddStuff(kCap, Epic);
    const StuffCopy revolver = Gear().AddStuff(kRevolver, Common);
    const StuffCopy rareRevolver = Gear().AddStuff(kRevolver, Rare);
    const StuffCopy upgraded = Gear().AddStuff(kPistol, Common);
    UpgradeForFree(upgraded, 1);
    // By type, weapons come before the helmet. Within the weapons the higher rarity leads, then
    // the pistol before the revolver, then the higher level, so the epic cap is last in spite of
    // its rarity.
    EXPECT_THAT(Gear().GetAvailableStuffForInventory(),
                ElementsAre(rareRevolver, upgraded, kStarter, revolver, epicCap));
    EXPECT_THAT(Gear().GetAvailableStuffForInventory(KRStuffsGroups::Helmet), ElementsAre(epicCap));

    Gear().SortMethodChange();
    // The restart shows that the chosen method is saved. By rarity, the epic cap now comes first.
    RestartWith();
    EXPECT_THAT(Gear().GetAvailableStuffForInventory(),
                ElementsAre(epicCap, rareRevolver, upgraded, kStarter, revolver));
    const StuffCopy third = Gear().AddStuff(kPistol, Common);
    // The third common pistol completes a set of three, so the pistols move to the front. The rest
    // keep the order by rarity.
    EXPECT_THAT(Gear().GetAvailableStuffForMerge(),
                ElementsAre(upgraded, kStarter, third, epicCap, rareRevolver, revolver));

    EXPECT_TRUE(StuffMergeComparerByType(Gear(), revolver, {kPistol}));
    EXPECT_TRUE(StuffComparerByRarity(Gear(), {kPistol}, {}));
}

TEST_F(StuffInventoryTest, AStoredSortMethodThatIsNotForGearGivesTheDefault) {
    for (const char* stored : {"ByLevel", "Sideways"}) {
        Overwrite("InventorySortMethod", stored);
        // The collector must exist before the restart, as the stored method is read while the game
        // starts.
        const test::ExpectedErrors errors;
        RestartWith();
        EXPECT_EQ(Gear().GetSortMethod(), SortMethod::ByType) << stored;
        // A way of sorting that is not for gear is passed over; a name of none is kept aside.
        EXPECT_EQ(errors.Messages().size(), std::string_view(stored) == "Sideways") << stored;
    }
    EXPECT_EQ(Preferences::Get().GetText("InventorySortMethod.unreadable-1"), "Sideways");
}

// Counts upgrades that arrive through the event bus, a third way of hearing of them beside the
// signal and the broadcast.
struct UpgradeCounter final : Object, IStuffUpgradeHandler {
    void HandleStuffUpgrade(const KRStuff&) override { ++count; }
    int count = 0;
};

TEST_F(StuffInventoryTest, AnUpgradeCostsTheNextLevelsRowWithGapsCarriedForward) {
    UpgradeCounter upgrades;
    EventBus::Subscribe<IStuffUpgradeHandler>(upgrades);
    Hear(Gear().StuffUpgraded, "signal");
    Hear(KREvents::Game__StuffUpgraded, "broadcast");
    Wallet().Add(KRTags::Items__Cash, 100);
    // Cash alone is not enough, as no blueprints are there yet.
    EXPECT_FALSE(Gear().CanUpgrade(kStarter));
    Gear().AddBlueprint(KRTags::Blueprints__Weapons, 21);

    Gear().Upgrade(kStarter, false);
    EXPECT_THAT(_heard, ElementsAre("signal", "broadcast"));
    // The first level costs no cash, and the second then takes all 100.
    EXPECT_EQ(Wallet().Get(KRTags::Items__Cash), 100);
    EXPECT_TRUE(Gear().CanUpgrade(kStarter));
    Gear().Upgrade(kStarter, false);
    EXPECT_FALSE(Gear().CanUpgrade(kStarter));
    // No cash is left for the third level, and passing true gets past that.
    Gear().Upgrade(kStarter, true);
    // The starter's damage rises by 2 a level: 10 + 3 * 2 = 16.
    EXPECT_EQ(Damage(), 16);
    EXPECT_EQ(upgrades.count, 3);

    RestartWith();
    EXPECT_TRUE(Gear().IsMaxLevel(kStarter));
    EXPECT_EQ(Wallet().Get(KRTags::Items__Cash), 0);
    // The three levels took 20 of the 21 blueprints, also the level upgraded without cash.
    EXPECT_EQ(Wallet().Get(KRTags::Blueprints__Weapons), 1);
}

TEST_F(StuffInventoryTest, ALevelWithoutAPriceCannotBeBought) {
    const StuffCopy copy = Gear().AddStuff(kPistol, Uncommon);
    UpgradeForFree(copy, 3);
    // The upgraded copy is not worn yet, so the total is still the starter's 10.
    EXPECT_EQ(Damage(), 10);
    Gear().Equip(copy);
    ASSERT_FALSE(Gear().IsMaxLevel(copy));
    const Preferences::Records before = Preferences::Get().All();

    EXPECT_EQ(Gear().GetPriceForNextLevel(KRTagsGroups::Blueprints, 3), 10);
    // -1 means that there is no price. It must not be compared with the wallet as if it were an
    // amount, since any balance would cover it.
    EXPECT_EQ(Gear().GetPriceForNextLevel(KRTagsGroups::Items, 4), -1);
    EXPECT_FALSE(Gear().HasCashForUpdate(copy) || Gear().HasBlueprintsForUpdate(copy) || Gear().CanUpgrade());
    Gear().Upgrade(copy, false);
    EXPECT_EQ(Preferences::Get().All(), before);
}

TEST_F(StuffInventoryTest, TheBadgeTakesASkipForCashAndPassesOverGearWithoutParameters) {
    const StuffCopy boots = Gear().AddStuff(kBoots, Common);
    Gear().Equip(boots);
    Gear().AddBlueprint(KRTags::Blueprints__Boots, 99);
    Wallet().Add(KRTags::Items__Passlets, 1);
    // Boots have no parameters and therefore no levels. Their 99 blueprints and the skip item must
    // not light the badge.
    EXPECT_EQ(Gear().GetMaxLevel(boots), 0);
    EXPECT_FALSE(Gear().CanUpgrade());

    UpgradeForFree(kStarter, 1);
    // Asked about one copy, the answer looks at cash and is no. Asked without a copy, it accepts
    // the skip item in place of cash and is yes.
    EXPECT_FALSE(Gear().CanUpgrade(kStarter));
    EXPECT_TRUE(Gear().CanUpgrade());
}

TEST_F(StuffInventoryTest, AMergeKeepsTheWornCopyWithTheHighestLevel) {
    const StuffCopy veteran = Gear().AddStuff(kPistol, Common);
    const StuffCopy spare = Gear().AddStuff(kPistol, Common);
    UpgradeForFree(veteran, 2);
    Hear(Gear().StuffMerged, "signal");
    Hear(KREvents::UI__Merged, "broadcast");

    for (const StuffCopy& copy : {spare, kStarter, veteran}) {
        // Merging with none, one or two copies chosen must do nothing, so the call before each
        // addition keeps the selection whole.
        Gear().Merge();
        Gear().AddStuffToMerge(copy);
    }
    EXPECT_EQ(Gear().GetRarityInMerge(), Uncommon);
    Gear().Merge();
    EXPECT_THAT(_heard, ElementsAre("signal", "broadcast"));
    EXPECT_TRUE(Gear().IsMergeEmpty());
    // Three commons make one uncommon. The copy that stays is the worn starter, neither the first
    // one added nor the one with the most upgrades, so the player keeps a weapon on.
    EXPECT_EQ(Damage(), 30);
    EXPECT_EQ(Gear().GetEquippedStuffAbilities().size(), 1u);

    RestartWith();
    EXPECT_THAT(Gear().GetAvailableStuff(), ElementsAre(kStarter));
    EXPECT_EQ(Damage(), 30);
}

TEST_F(StuffInventoryTest, OnlyLikeCopiesBelowLegendaryJoinAMerge) {
    // Legendary is the highest rarity, so there is nothing to merge into and the copies are not
    // even accepted.
    for (int i = 0; i < 3; ++i) Gear().AddStuffToMerge(Gear().AddStuff(kBoots, Legendary));
    EXPECT_TRUE(Gear().IsMergeEmpty());
    EXPECT_FALSE(Gear().CanMerge());
    EXPECT_FALSE(Gear().GetFirstMergeableItems().stuff.IsSet());

    const StuffCopy rare = Gear().AddStuff(kCap, Rare);
    std::vector<StuffCopy> epics;
    for (int i = 0; i < 4; ++i) epics.push_back(Gear().AddStuff(kCap, Epic));
    const MergeableStuff found = Gear().GetFirstMergeableItems();
    ASSERT_EQ(found.records.size(), 3u);
    // Four epics are owned, but a set has three records. The rare cap holds index 0 and is not
    // part of it.
    EXPECT_EQ((StuffCopy{found.stuff, found.records[2].Index}), epics[2]);

    std::vector<int> slots;
    Gear().StuffMergeSelected.Subscribe(_listener, [&](const StuffCopy&, int slot) { slots.push_back(slot); });
    Gear().AddStuffToMerge(kStarter);
    EXPECT_FALSE(Gear().HasStuffInMerge(rare));  // It has the same index.
    Gear().RemoveStuffFromMerge(kStarter);
    // The first copy put in sets the type and rarity: the rare cap and the pistol are turned away,
    // and epics[3] finds the three slots full.
    for (const StuffCopy& copy : {epics[1], rare, kStarter, epics[0], epics[2], epics[3]}) Gear().AddStuffToMerge(copy);
    // Removing a copy is signalled too: the first two zeros are the starter going in and out, then
    // the three epics take slots 0, 1 and 2.
    EXPECT_THAT(slots, ElementsAre(0, 0, 0, 1, 2));

    Gear().Merge();
    // With none of the three worn, the first one put in stays and becomes Legendary. The other two
    // are gone, and epics[3] is untouched.
    EXPECT_THAT(Gear().GetAvailableStuff(KRStuffsGroups::Helmet), ElementsAre(rare, epics[1], epics[3]));
    EXPECT_EQ(Gear().GetRarity(epics[1]), Legendary);
}

TEST_F(StuffInventoryTest, BonusGearStandsInForItsGroupUntilTheLevelOrTheRunEnds) {
    const KRStuffsGroup weapons = KRStuffsGroups::Weapons;
    auto& bonus = Get<KRBonusStuffService>();
    const ParameterLevels own = Gear().GetEquippedParameters().At(weapons);
    Hear(KREvents::Game__BonusStuffChanged, "changed");

    // An unset type is passed over, while a type that is not bonus gear throws.
    bonus.Equip({});
    EXPECT_THROW(bonus.Equip(kPistol), Error);
    bonus.Equip(KRBonusStuffs::Weapons__Golden_Rifle);
    bonus.Equip(KRBonusStuffs::Weapons__Golden_Cannon);
    // The cannon takes the rifle's place, as both are weapons. The very same parameter object is
    // expected here, not an equal one, and the passed parameters are returned only when no bonus
    // gear is worn.
    EXPECT_EQ(bonus.GetEquippedParameters(weapons, own).at(0).parameter,
              bonus.GetStuffUpgradeParameters(KRBonusStuffs::Weapons__Golden_Cannon)->at(0).get());
    bonus.UnequipAll();
    bonus.UnequipAll();
    EXPECT_EQ(bonus.GetEquippedParameters(weapons, own).at(0).parameter, own[0].parameter);
    EXPECT_EQ(_heard.size(), 4u);

    bonus.Equip(KRBonusStuffs::Weapons__Golden_Rifle);
    EXPECT_TRUE(bonus.IsEquipped(weapons));
    RestartWith();
    // The service is fetched anew, because the reference above belongs to the run before the
    // restart. Bonus gear is not saved.
    EXPECT_FALSE(Get<KRBonusStuffService>().IsEquipped(weapons));
}

}  // namespace
}  // namespace game
