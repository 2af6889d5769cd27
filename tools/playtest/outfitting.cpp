#include "playtest/outfitting.h"

#include <charconv>

#include "engine/scene/scenes.h"
#include "game/ids/events.h"
#include "game/ids/screens.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/ids/tags_groups.h"
#include "game/model/objectives/zones.h"
#include "game/model/objects/engine_refs.h"
#include "game/services/level/item_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/stuff_service.h"
#include "korvane/ecs/object_refs.h"
#include "playtest/bot.h"

namespace playtest {
namespace {

const Vec2 kTowardsGear{-0.5f, 0.8f};  // From the lobby's start, on the joystick.
constexpr float kStep = 0.1f;          // seconds of steering, and as many standing
constexpr int kMostSteps = 40;
constexpr int kWeaponsLead = 3;                 // levels
constexpr float kRangeKept = 0.8f;              // of the worn weapon's, that a new one must reach
constexpr float kShortestBetweenShots = 0.05f;  // seconds
constexpr float kSettle = 0.3f;                 // seconds for a panel to slide in or a list to fill
constexpr float kBoxOpening = 2.5f;             // seconds for the lid, and the piece to show
constexpr int kMostTaps = 60;                   // upgrades or merges in one visit, so that a fault cannot loop
constexpr int kDragFrames = 20;                 // of a finger scrolling a list
constexpr float kAtStart = 0.5f;                // metres
constexpr float kWayBack = 20;                  // seconds
constexpr float kInStation = 0.8f;              // metres from a station's middle
constexpr int kSquad = 0;                       // the deck that goes on missions

KRStuffService& Gear() { return GameRun::Get<KRStuffService>(); }

/// Where the player stands when the lobby opens; the tutorial may have led it elsewhere.
Vec3 LobbyStart() {
    for (const Ref<SceneObject>& top : Scenes::Get().TopObjects()) {
        if (const Ref<SceneObject> start = top->FindDescendant("PlayerSpawnPoint")) return start->Position();
    }
    Fail("the lobby has no start");
}

/// From the lobby's start, in short steps, so that a squad made quicker by its gear stops in the zone rather than
/// past it.
void WalkIn(Robot& hands) {
    GameRun& run = hands.Run();
    if (!Bot(hands).WalkTo(LobbyStart(), kAtStart, kWayBack))
        Fail("the player could not walk back to the lobby's start");
    bool covered = false;  // The screen is on its way in.
    for (int step = 0; step < kMostSteps && !covered; ++step) {
        for (int frame = run.FramesIn(kStep); frame > 0 && !covered; --frame) {
            covered = !hands.Steer(kTowardsGear);
            run.RunFrame();
        }
        hands.ReleaseStick();
        hands.Wait(kStep);
    }
    hands.Until(KRScreens::Screens__Inventory);
    hands.Wait(kSettle);
}

/// A cell of a list of gear, by its line and place, both from 1.
struct Cell {
    int line = 0;
    int place = 0;
    std::string path;
    Vec2 point;  ///< Where a finger reaches it.
};

int NumberAfter(std::string_view path, std::string_view word) {
    const std::size_t at = path.rfind(word);
    if (at == std::string_view::npos) return 0;
    int number = 0;
    const char* first = path.data() + at + word.size();
    std::from_chars(first, path.data() + path.size(), number);
    return number;
}

/// The free cells of the gear list in front, in display order. Blueprints have lists of their own, further down.
std::vector<Cell> SeenCells(std::string_view list) {
    std::vector<Cell> cells;
    for (const SeenButton& button : VisibleButtons()) {
        const std::string path = button.Path();
        if (path.find(list) == std::string::npos || !button.FreePoint()) continue;
        const int line = NumberAfter(path, "/Line ");
        const int place = NumberAfter(path, "/Cell ");
        if (line > 0 && place > 0) cells.push_back({line, place, path, *button.FreePoint()});
    }
    std::ranges::sort(
        cells, [](const Cell& a, const Cell& b) { return std::tie(a.line, a.place) < std::tie(b.line, b.place); });
    return cells;
}

/// Where each cell's copy stands in `shown`, the list as the screen orders it.
std::optional<StuffCopy> CopyIn(const Cell& cell, const std::vector<Cell>& cells, const std::vector<StuffCopy>& shown) {
    int lineLength = 0;  // The longest line in sight: the last line of gear may be short.
    for (const Cell& other : cells) lineLength = std::max(lineLength, other.place);
    const std::size_t index = static_cast<std::size_t>((cell.line - 1) * lineLength + cell.place - 1);
    if (index >= shown.size()) return std::nullopt;
    return shown[index];
}

float ValueOf(const StuffCopy& copy, const KRTag& parameter, int level) {
    return Gear().GetParameterValue(copy, parameter, level);
}

float ValueOf(const StuffCopy& copy, const KRTag& parameter) { return ValueOf(copy, parameter, Gear().GetLevel(copy)); }

/// The level that the blueprints and cash held would raise the copy to, as the upgrade panel's prices tell.
int ReachableLevel(const StuffCopy& copy) {
    const KRStuffService& gear = Gear();
    const auto& wallet = GameRun::Get<IItemService<int>>();
    int blueprints = wallet.Get(gear.GetBlueprintTagByStuffGroup(gear.GetStuffGroup(copy.stuff)));
    int cash = wallet.Get(KRTags::Items__Cash);
    int level = gear.GetLevel(copy);
    for (; level + 1 < gear.GetMaxLevel(copy); ++level) {
        const int needBlueprints = gear.GetPriceForNextLevel(KRTagsGroups::Blueprints, level + 1);
        const int needCash = gear.GetPriceForNextLevel(KRTagsGroups::Items, level + 1);
        if (needBlueprints < 0 || needCash < 0 || needBlueprints > blueprints || needCash > cash) break;
        blueprints -= needBlueprints;
        cash -= needCash;
    }
    return level;
}

/// A weapon by the damage in a second that it would deal once the blueprints and cash held are spent on it, so long as
/// it reaches nearly as far, since the squad fights from afar; other gear by rarity, then level.
bool IsBetter(const StuffCopy& copy, const std::optional<StuffCopy>& worn) {
    if (!worn) return true;
    const KRStuffService& gear = Gear();
    if (gear.GetStuffGroup(copy.stuff) == KRStuffsGroups::Weapons) {
        const auto perSecond = [](const StuffCopy& weapon) {
            const int level = ReachableLevel(weapon);
            return ValueOf(weapon, KRTags::Parameters__Damage, level) /
                   std::max(ValueOf(weapon, KRTags::Parameters__Rate_Of_Fire, level), kShortestBetweenShots);
        };
        return ValueOf(copy, KRTags::Parameters__Range) >= kRangeKept * ValueOf(*worn, KRTags::Parameters__Range) &&
               perSecond(copy) > perSecond(*worn);
    }
    return std::pair(static_cast<int>(gear.GetRarity(copy)), gear.GetLevel(copy)) >
           std::pair(static_cast<int>(gear.GetRarity(*worn)), gear.GetLevel(*worn));
}

/// False when it is hidden, covered, or offers an advertisement: the player here watches none.
bool TapUnlessAdvert(Robot& hands, std::string_view name) {
    const std::vector<SeenButton> buttons = VisibleButtons();
    const auto button = std::ranges::find_if(buttons.rbegin(), buttons.rend(), [&](const SeenButton& seen) {
        return seen.IsCalled(name) && seen.FreePoint();
    });
    if (button == buttons.rend() || std::ranges::count(button->texts, std::string("AD"))) return false;
    hands.TapAt(*button->FreePoint());
    return true;
}

void CloseInfo(Robot& hands) {
    hands.Tap("Popups/InventoryItemInfo/Close");
    hands.Until("the gear's panel closed", [] { return !IsShown(KRScreens::Popups__InventoryItemInfo); });
}

/// Drags the list up by the lines it shows but one, so that the next come into sight; false when it shows its end.
bool ScrollOn(Robot& hands, std::string_view list) {
    const std::vector<Cell> before = SeenCells(list);
    if (before.empty() || before.front().line == before.back().line) return false;
    hands.Drag(before.back().point, before.front().point, kDragFrames);
    hands.Wait(kSettle);
    const std::vector<Cell> after = SeenCells(list);
    return !after.empty() && after.back().line > before.back().line;
}

/// One better copy put on, or false when none is left. The list may be longer than the screen shows: it is read on
/// to its end.
bool WearABetterOne(Robot& hands) {
    KRStuffService& gear = Gear();
    std::vector<StuffCopy> unworn;
    for (const StuffCopy& copy : gear.GetAvailableStuffForInventory()) {
        if (!gear.IsEquip(copy)) unworn.push_back(copy);
    }
    for (int pages = 0; pages < kMostTaps; ++pages) {
        const std::vector<Cell> cells = SeenCells("Inventory/");
        for (const Cell& cell : cells) {
            const std::optional<StuffCopy> copy = CopyIn(cell, cells, unworn);
            if (!copy || !IsBetter(*copy, gear.GetEquippedStuff(gear.GetStuffGroup(copy->stuff)))) continue;
            hands.Tap(cell.path);
            hands.Until(KRScreens::Popups__InventoryItemInfo);
            const bool worn = TapUnlessAdvert(hands, "Buttons/Both/Equip");
            hands.Wait(kSettle);
            CloseInfo(hands);
            hands.Wait(kSettle);
            return worn && gear.IsEquip(*copy);
        }
        if (!ScrollOn(hands, "Inventory/")) return false;
    }
    return false;
}

/// Three alike into one, while the merge offers any.
void MergeAlike(Robot& hands) {
    KRStuffService& gear = Gear();
    if (!gear.CanMerge()) return;
    hands.Tap("Screens/Inventory/Merge");
    hands.Until(KRScreens::Screens__Merge);
    hands.Wait(kSettle);
    for (int merges = 0; merges < kMostTaps && gear.CanMerge(); ++merges) {
        const std::vector<StuffCopy> shown = gear.GetAvailableStuffForMerge();
        const std::vector<Cell> cells = SeenCells("Merge/");
        int chosen = 0;
        for (const Cell& cell : cells) {
            const std::optional<StuffCopy> copy = CopyIn(cell, cells, shown);
            if (!copy || !gear.CanSelectForCurrentMerge(*copy) || gear.HasStuffInMerge(*copy)) continue;
            hands.Tap(cell.path);
            hands.Wait(kSettle);
            if (++chosen == KRStuffService::kMergeSlotCount) break;
        }
        if (!gear.CanEndMerge()) break;
        hands.Tap("Action/Merge");
        hands.Until(KRScreens::Popups__MergeResult);
        hands.Wait(2);
        hands.Tap("Window/Continue");
        hands.Until("the merge's result closed", [] { return !IsShown(KRScreens::Popups__MergeResult); });
        hands.Wait(kSettle);
    }
    hands.Tap("Screens/Merge/Close");
    hands.Until(KRScreens::Screens__Inventory);
    hands.Wait(kSettle);
}

/// The slot's button on the figure, and the group that it wears.
struct Slot {
    const char* button;
    KRStuffsGroup group;
};
const Slot kSlots[] = {
    {"Stage/Left/Weapons", KRStuffsGroups::Weapons}, {"Stage/Left/Body Armor", KRStuffsGroups::Body_Armor},
    {"Stage/Left/Helmet", KRStuffsGroups::Helmet},   {"Stage/Right/Trousers", KRStuffsGroups::Trousers},
    {"Stage/Right/Boots", KRStuffsGroups::Boots},    {"Stage/Right/Accessory", KRStuffsGroups::Accessory}};

/// A worn piece's claim to the next upgrade: the lower, the sooner. The weapon does the most, and goes ahead a little.
int Standing(const Slot& slot, const StuffCopy& worn) {
    return Gear().GetLevel(worn) - (slot.group == KRStuffsGroups::Weapons ? kWeaponsLead : 0);
}

/// Upgrades the worn piece with the lowest standing, while the cash and blueprints pay; never for an
/// advertisement.
void UpgradeWorn(Robot& hands) {
    KRStuffService& gear = Gear();
    const auto payable = [&](const StuffCopy& copy) {
        return !gear.IsMaxLevel(copy) && gear.HasCashForUpdate(copy) && gear.HasBlueprintsForUpdate(copy);
    };
    for (int taps = 0; taps < kMostTaps; ++taps) {
        const Slot* lowest = nullptr;
        std::optional<StuffCopy> chosen;
        for (const Slot& slot : kSlots) {
            const std::optional<StuffCopy> worn = gear.GetEquippedStuff(slot.group);
            if (!worn || !payable(*worn) || (chosen && Standing(slot, *worn) >= Standing(*lowest, *chosen))) continue;
            lowest = &slot;
            chosen = worn;
        }
        if (!lowest) return;
        const int before = gear.GetLevel(*chosen);
        hands.Tap(lowest->button);
        hands.Until(KRScreens::Popups__InventoryItemInfo);
        const bool tapped = TapUnlessAdvert(hands, "Upgrade Area/Upgrade");
        hands.Wait(kSettle);
        CloseInfo(hands);
        if (!tapped || gear.GetLevel(*chosen) == before) return;
    }
}

/// The middle of the lobby's zone that opens a screen with that event.
Vec3 ZoneOpening(Robot& hands, const KREvent& opens) {
    for (Entity zone : hands.Run().GetWorld().Query<With<InteractionZoneScreenUI, TransformRef>>()) {
        if (zone.Get<InteractionZoneScreenUI>().EventToOpenScreen == opens) return PositionOf(zone);
    }
    Fail("the lobby has no zone for '{}'", opens);
}

KRComradeService& Comrades() { return GameRun::Get<KRComradeService>(); }

void OpenComrades(Robot& hands) {
    if (!Bot(hands).WalkTo(LobbyStart(), kAtStart, kWayBack))
        Fail("the player could not walk back to the lobby's start");
    if (!Bot(hands).WalkTo(ZoneOpening(hands, KREvents::UI__OpenComrades), kInStation, kWayBack)) {
        Fail("the player could not reach the comrades");
    }
    hands.Until(KRScreens::Screens__Comrades);
    hands.Wait(kSettle);
}

/// Taps the first free card whose place on the screen has `part` (all cards share one button name), and waits for the
/// comrade's panel; false when there is none.
bool ShowComrade(Robot& hands, std::string_view part) {
    for (const SeenButton& button : VisibleButtons()) {
        if (button.rect->GetObject().Path().find(part) == std::string::npos || !button.FreePoint()) continue;
        hands.TapAt(*button.FreePoint());
        hands.Until(KRScreens::Popups__Comrade_Info);
        hands.Wait(kSettle);
        return true;
    }
    return false;
}

void CloseComrade(Robot& hands) {
    hands.Tap("Popups/Comrade Info/Close");
    hands.Until("the comrade's panel closed", [] { return !IsShown(KRScreens::Popups__Comrade_Info); });
    hands.Wait(kSettle);
}

/// The comrades of the reserves into the free slots of the squad.
void EnlistReserves(Robot& hands) {
    for (int joined = 0, slot = 0; joined < kMostTaps && Comrades().HasFreeSlot(kSquad, slot); ++joined) {
        if (Comrades().GetUnlockComrades(false).empty() || !ShowComrade(hands, "/List/Items/Unlocked/")) return;
        const bool isTapped = TapUnlessAdvert(hands, "Popups/Comrade Info/Equip");
        hands.Wait(kSettle);
        if (IsShown(KRScreens::Popups__Comrade_Info)) CloseComrade(hands);
        if (!isTapped) return;
    }
}

/// Upgrades the squad's comrade of the lowest level while the cash pays; never for an advert.
void TrainSquad(Robot& hands) {
    KRComradeService& comrades = Comrades();
    const auto& wallet = GameRun::Get<IItemService<int>>();
    for (int taps = 0; taps < kMostTaps; ++taps) {
        int lowest = -1;
        for (int slot = 0; slot < KRComradeService::kSlotsInDeck; ++slot) {
            const KRComrade comrade = comrades.GetComradeInSlot(slot);
            const bool payable = comrade.IsSet() && comrades.ExistUpgrade(comrade) &&
                                 wallet.Get(KRTags::Items__Cash) >= comrades.GetUpgradeCost(comrades.GetLevel(comrade));
            if (payable &&
                (lowest < 0 || comrades.GetLevel(comrade) < comrades.GetLevel(comrades.GetComradeInSlot(lowest)))) {
                lowest = slot;
            }
        }
        if (lowest < 0) return;
        const KRComrade chosen = comrades.GetComradeInSlot(lowest);
        const int before = comrades.GetLevel(chosen);
        if (!ShowComrade(hands, fmt::format("/Deck/Slots/Slot{}/", lowest + 1))) return;
        TapUnlessAdvert(hands, "Screens/ComradesUpgrade/Upgrade");
        hands.Wait(kSettle);
        CloseComrade(hands);
        if (comrades.GetLevel(chosen) == before) return;
    }
}

/// Every box that the missions gave, one at a time from the lobby, while the count goes down.
void OpenBoxes(Robot& hands) {
    const LootBoxService& boxes = GameRun::Get<LootBoxService>();
    for (int opened = 0; opened < kMostTaps && boxes.GetLootBoxCount() > 0; ++opened) {
        const int before = boxes.GetLootBoxCount();
        hands.Tap("Screens/Lobby/Open LootBox");
        hands.Until(KRScreens::Screens__LootBox_Open);
        hands.Wait(kBoxOpening);
        hands.Tap("Screens/LootBox Open/Close");
        hands.Until(KRScreens::Screens__Lobby);
        if (boxes.GetLootBoxCount() >= before) return;
    }
}

}  // namespace

void Outfit(Robot& hands) {
    OpenBoxes(hands);
    WalkIn(hands);
    for (int turns = 0; turns < kMostTaps && WearABetterOne(hands); ++turns) {
    }
    MergeAlike(hands);
    for (int turns = 0; turns < kMostTaps && WearABetterOne(hands); ++turns) {
    }
    UpgradeWorn(hands);
    hands.Tap("Screens/Inventory/Close");
    hands.Until(KRScreens::Screens__Lobby);
    OpenComrades(hands);
    EnlistReserves(hands);
    TrainSquad(hands);
    hands.Tap("Screens/Comrades/Close");
    hands.Until(KRScreens::Screens__Lobby);
}

}  // namespace playtest
