#pragma once

#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/services/meta/meta_test.h"
#include "game/services/meta/stuff_service.h"

namespace game {

/// The real game with a gear database of four types and round numbers, so that tuning the real one breaks no test.
class GearTest : public MetaTest {
protected:
    static constexpr KRStuff kPistol = KRStuffs::Weapons__Pistol;
    static constexpr KRStuff kRevolver = KRStuffs::Weapons__Revolver;
    static constexpr KRStuff kCap = KRStuffs::Helmet__Patrol_Cap;
    static constexpr KRStuff kBoots = KRStuffs::Boots__Patrol_Boots;
    static constexpr StuffCopy kStarter{kPistol, 0};

    GearTest() { RestartWith(); }

    /// `changes` are members that replace those of the small database. `lootBoxes` is a whole database, if given.
    void RestartWith(std::string_view changes = "{}", std::string_view lootBoxes = {});

    static KRStuffService& Gear() { return Get<KRStuffService>(); }
    static TemporaryItemService& Loot() { return Get<TemporaryItemService>(); }

    static std::string KeyOf(const KRStuff& stuff) { return fmt::format("STUFF/_{}", stuff.Id()); }
};

}  // namespace game
