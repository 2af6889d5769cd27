/*
 * Restarts the game on a small gear database, so that tests can count on exact numbers. The
 * database is a template whose ids are filled in from the game's constants, and a test can lay its
 * own changes over it.
 */
#include "game/services/meta/gear_test.h"

#include "engine/assets/type_registry.h"
#include "game/ids/stuffs_groups.h"

namespace game {
namespace {

/// Its title is the number of times that it was initialised.
class CountingAbility final : public IAbility {
    ComponentType AbilityComponentType() const override { return {}; }
    // Counts on every call, so a title of "1" shows that the ability was initialised exactly once.
    void Init(IKRContainer&) override { ++_inits; }
    void Create(Entity) const override {}
    std::string GetTitle() const override { return std::to_string(_inits); }
    std::string GetDescription() const override { return {}; }

    int _inits = 0;
};

// Tests depend on these numbers and gaps, so a change here can break tests in other files. The
// pistol has two Common entries, damage and range, beside an Uncommon one with an ability, while
// the Patrol Boots have no data at all.
constexpr const char* kSmallDatabase = R"({
  "params": {"weapons": "", "helmet": "", "boots": "", "pistol": "", "revolver": "", "cap": "", "patrolBoots": ""},
  "type": "KRStuffDatabase",
  "starterStuffs": ["Weapons/Pistol"],
  "groups": [
    {"name": "Weapons", "id": "$weapons", "blueprintTag": "Blueprints/Weapons", "alwaysEquipped": true, "stuffs": [
      {"name": "Pistol", "id": "$pistol", "stuffData": {
        "upgradeData": [
          {"rarityType": "Common", "parameters": [{"type": "DamageParameter", "values": [10, 12, 14, 16]}]},
          {"rarityType": "Uncommon", "parameters": [{"type": "DamageParameter", "values": [20, 25, 30, 35, 40]}]},
          {"rarityType": "Common", "parameters": [{"type": "RangeParameter", "values": 99}]}],
        "abilityData": [{"rarityType": "Uncommon", "abilities": ["CountingAbility"]}]}},
      {"name": "Revolver", "id": "$revolver", "stuffData": {"upgradeData": [
        {"rarityType": "Common", "parameters": [{"type": "DamageParameter", "values": [30, 31]}]}]}}]},
    {"name": "Helmet", "id": "$helmet", "blueprintTag": "Blueprints/Helmet", "stuffs": [
      {"name": "Patrol Cap", "id": "$cap", "stuffData": {"upgradeData": [
        {"rarityType": "Common", "parameters": [{"type": "DamageMultiplierParameter", "values": [50, 60]}]}]}}]},
    {"name": "Boots", "id": "$boots", "blueprintTag": "Blueprints/Boots", "stuffs": [
      {"name": "Patrol Boots", "id": "$patrolBoots"}]}],
  "levelToBlueprintCount": [{"level": 2, "count": 5}, {"level": 4, "count": 10}],
  "levelToCashCount": [{"level": 3, "count": 100}],
  "stuffRarityData": [{"rarity": "Rare"}],
  "maxStuffRepeatCount": 2, "lockStuffRepeatCount": 3, "maxStuffGroupRepeatCount": 99,
  "stuffCountToDisableRandomCondition": 3,
  "maxBlueprintCountOnLevel": 2, "maxStuffCountOnLevel": 1,
  "countToChanceBlueprintDrop": [{"level": 2, "count": 1}, {"level": 7, "count": 1}],
  "dropChance": [{"objectTag": "Enemies/melee_01", "dropChance": 100, "stuffDropChance": 100},
                 {"objectTag": "Enemies/melee_02"}]
})";

}  // namespace

// Builds a second database out of `changes` that extends the small one, then restarts the game on
// it. Progress in the store is not cleared here, so a test can call this halfway to see what
// survives.
void GearTest::RestartWith(std::string_view changes, std::string_view lootBoxes) {
    Json database = Json::Parse(changes);
    database.Set("extends", "small_stuffs");
    Json& ids = database.Set("with", Json::Object());
    // The names must match those under "params" in the template, where "$weapons" takes the value
    // given here. Taking ids from the constants keeps the database and the tests speaking of the
    // same gear.
    ids.Set("weapons", KRStuffsGroups::Weapons.Id());
    ids.Set("helmet", KRStuffsGroups::Helmet.Id());
    ids.Set("boots", KRStuffsGroups::Boots.Id());
    ids.Set("pistol", kPistol.Id());
    ids.Set("revolver", kRevolver.Id());
    ids.Set("cap", kCap.Id());
    ids.Set("patrolBoots", kBoots.Id());

    // The ability type and both databases are supplied inside the callback, so that they are in
    // place when the services load them.
    Restart([&] {
        TypeRegistry::Get().Add<CountingAbility>();
        Provide("small_stuffs", kSmallDatabase);
        Provide("databases/stuffs", database.Dump());
        if (!lootBoxes.empty()) Provide("databases/loot_boxes", std::string(lootBoxes));
    });
}

}  // namespace game
