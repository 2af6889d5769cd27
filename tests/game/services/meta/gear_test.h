#pragma once

#include "game/game_test.h"
#include "game/ids/stuffs.h"
#include "game/ids/tags.h"
#include "game/services/meta/stuff_service.h"

namespace game {

/// The real game with a gear database of four types and round numbers, so that tuning the real one breaks no test.
class GearTest : public GameTest {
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
    static IItemService<int>& Wallet() { return Get<IItemService<int>>(); }

    static std::string Saved(std::string_view key) { return Preferences::Get().GetText(key); }
    static void Overwrite(std::string_view key, std::string_view text) { Preferences::Get().SetText(key, text); }
    static std::string KeyOf(const KRStuff& stuff) { return fmt::format("STUFF/_{}", stuff.Id()); }

    /// From now until the next restart, each call or broadcast appends `word` to `_heard`.
    template <class... Args>
    void Hear(Signal<Args...>& signal, std::string word) {
        signal.Subscribe(_listener, [this, word] { _heard.push_back(word); });
    }
    void Hear(const KREvent& event, std::string word);

    Object _listener;
    std::vector<std::string> _heard;
};

}  // namespace game
