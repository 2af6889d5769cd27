/*
 * Checks that a listener which throws costs only its own writes, while the action that raised the
 * notice stands and the failure is reported as an error. A table of notices wraps signals,
 * broadcasts and bus events behind one way to subscribe, and a table of actions drives the
 * services. Check first runs an action with listeners that only count, to learn which notices it
 * raises and what a clean result looks like. It then repeats the action once for each raised
 * notice, with a listener that writes a record and throws. Runs start from the same saved records
 * and clock time, so their snapshots can be compared key by key.
 */
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <variant>

#include "engine/device/clock.h"
#include "engine/device/preferences.h"
#include "game/flow/flow_test.h"
#include "game/ids/comrades.h"
#include "game/ids/events.h"
#include "game/ids/stuffs.h"
#include "game/ids/stuffs_groups.h"
#include "game/ids/tags.h"
#include "game/model/offers/products_database.h"
#include "game/services/core/event_bus.h"
#include "game/services/core/saved.h"
#include "game/services/meta/achievements_service.h"
#include "game/services/meta/beginners_path_service.h"
#include "game/services/meta/comrade_service.h"
#include "game/services/meta/daily_tasks_service.h"
#include "game/services/meta/loot_box_service.h"
#include "game/services/meta/offers_service.h"
#include "game/services/meta/product_service.h"
#include "game/services/meta/reward_service.h"
#include "game/services/meta/stuff_service.h"
#include "game/services/meta/temporary_item_service.h"

namespace game {
namespace {

constexpr KRTag kCash = KRTags::Items__Cash;
constexpr KRTag kBox = KRTags::LootBox__Epic;
constexpr KRStuff kShotgun = KRStuffs::Weapons__Shotgun;
/// What a failing listener writes before it throws; no run may keep it.
constexpr std::string_view kListenerKey = "WrittenByAFailingListener";

// A type of its own lets Run catch exactly the listener's exception. An exception of another type
// thrown by an action still escapes and fails the test as itself.
struct ListenerFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// These helpers ask the container on each call and keep no reference, because the tests restart
// the game many times and a kept reference could outlive its service.
IItemService<int>& Wallet() { return KRContextRoot::Container().Require<IItemService<int>>(); }
KRStuffService& Gear() { return KRContextRoot::Container().Require<KRStuffService>(); }
KRComradeService& Comrades() { return KRContextRoot::Container().Require<KRComradeService>(); }
LootBoxService& Boxes() { return KRContextRoot::Container().Require<LootBoxService>(); }
RewardService& Rewards() { return KRContextRoot::Container().Require<RewardService>(); }
DailyTasksService& Daily() { return KRContextRoot::Container().Require<DailyTasksService>(); }
BeginnersPathService& BeginnersPath() { return KRContextRoot::Container().Require<BeginnersPathService>(); }
AchievementsService& Achievements() { return KRContextRoot::Container().Require<AchievementsService>(); }
ISaveService& Saves() { return KRContextRoot::Container().Require<ISaveService>(); }

/// Where a listener hears of what was done. `Listen` makes `heard` hear it there.
struct Notice {
    const char* name;
    // The subscription is tied to `owner`, so the caller must keep that object, and whatever
    // `heard` captures by reference, alive for as long as notices may arrive.
    std::function<void(Object& owner, std::function<void()> heard)> listen;
};

// Takes a function that finds the signal, not the signal itself, so the service is looked up when
// `listen` runs. The table of notices is built once but is used again after each restart. The
// signal's arguments are dropped, since only the fact of the notice matters here.
template <class... Args>
Notice OnSignal(const char* name, Signal<Args...>& (*signal)()) {
    return {name, [signal](Object& owner, std::function<void()> heard) {
                signal().Subscribe(owner, [heard](const Args&...) { heard(); });
            }};
}

Notice OnBroadcast(const char* name, KREvent event) {
    return {name, [event](Object& owner, std::function<void()> heard) {
                KRContextRoot::Container().Require<IKREventsService>().AddListener(event, owner, heard);
            }};
}

/// Hears every event of the bus that a paid action raises.
struct BusListener final : Object,
                           IItemAddHandler,
                           IItemRemoveHandler,
                           ILootBoxOpenHandler,
                           IStuffUpgradeHandler,
                           IComradeUpgradeHandler,
                           IWatchRewardHandler {
    // Keyed by handler interface, so that one object can implement all the interfaces and still
    // react only to those passed to Hear. A second Hear for the same interface replaces the first
    // action.
    std::map<const std::type_info*, std::function<void()>> heard;

    template <class Handler>
    void Hear(const std::function<void()>& action) {
        // The action is stored before subscribing, so an event can't arrive while its entry is
        // still missing.
        heard[&typeid(Handler)] = action;
        EventBus::Subscribe<Handler>(*this);
    }
    template <class Handler>
    void Heard() const {
        // An interface without an entry is passed over in silence, which is what lets a failing
        // run listen to a single bus event. An exception from the action passes straight through
        // to the bus.
        if (const auto found = heard.find(&typeid(Handler)); found != heard.end()) found->second();
    }

    void HandleItemAdd(const KRTag&, int) override { Heard<IItemAddHandler>(); }
    void HandleItemRemove(const KRTag&, int) override { Heard<IItemRemoveHandler>(); }
    void HandleLootBoxOpen(const KRTag&) override { Heard<ILootBoxOpenHandler>(); }
    void HandleStuffUpgrade(const KRStuff&) override { Heard<IStuffUpgradeHandler>(); }
    void HandleComradeUpgrade() override { Heard<IComradeUpgradeHandler>(); }
    void HandleWatchReward() override { Heard<IWatchRewardHandler>(); }
};

template <class Handler>
Notice OnBus(const char* name) {
    // The cast is unchecked: `owner` must be a BusListener. Check meets this by passing a
    // BusListener for notices of every kind, even those that need only an Object.
    return {name,
            [](Object& owner, std::function<void()> heard) { static_cast<BusListener&>(owner).Hear<Handler>(heard); }};
}

const std::vector<Notice>& Notices() {
    // Built once and never changed, because Check uses the addresses of these entries as map keys
    // and keeps them from the clean run to the failing ones. The plus before each lambda turns it
    // into a function pointer, without which OnSignal could not deduce the signal's argument
    // types.
    static const std::vector<Notice> notices = {
        OnSignal(
            "ItemChanged", +[]() -> Signal<KRTag>& { return Wallet().ItemChanged; }),
        OnSignal(
            "ItemAdded", +[]() -> Signal<KRTag, int>& { return Wallet().ItemAdded; }),
        OnSignal(
            "ItemRemoved", +[]() -> Signal<KRTag, int>& { return Wallet().ItemRemoved; }),
        OnSignal(
            "LootBoxAdded", +[]() -> Signal<KRTag>& { return Boxes().LootBoxAdded; }),
        OnSignal(
            "LootBoxOpened", +[]() -> Signal<KRTag>& { return Boxes().LootBoxOpened; }),
        OnSignal(
            "StuffUpgraded", +[]() -> Signal<StuffCopy>& { return Gear().StuffUpgraded; }),
        OnSignal(
            "StuffMerged", +[]() -> Signal<StuffCopy>& { return Gear().StuffMerged; }),
        OnSignal(
            "StuffEquipped", +[]() -> Signal<KRStuffsGroup>& { return Gear().StuffEquipped; }),
        OnSignal(
            "ComradeUpgraded", +[]() -> Signal<>& { return Comrades().ComradeUpgraded; }),
        OnSignal(
            "ComradeUnlocked", +[]() -> Signal<KRComrade>& { return Comrades().ComradeUnlocked; }),
        OnSignal(
            "ComradeUnequipped", +[]() -> Signal<KRComrade>& { return Comrades().ComradeUnequipped; }),
        OnSignal(
            "OfferActivated",
            +[]() -> Signal<>& { return KRContextRoot::Container().Require<OffersService>().OfferActivated; }),
        OnSignal(
            "ProductGranted",
            +[]() -> Signal<KRProduct, bool>& {
                return KRContextRoot::Container().Require<ProductService>().ProductGranted;
            }),
        OnSignal(
            "RewardClaimed", +[]() -> Signal<KRTag>& { return Rewards().RewardClaimed; }),
        OnSignal(
            "RouletteStateChanged", +[]() -> Signal<>& { return Rewards().RouletteStateChanged; }),
        OnSignal(
            "ChestRewardsReceived", +[]() -> Signal<>& { return Daily().ChestRewardsReceived; }),
        OnSignal(
            "DailyTaskRewardReceived", +[]() -> Signal<>& { return Daily().TaskRewardReceived; }),
        OnSignal(
            "PathRewardsReceived", +[]() -> Signal<>& { return BeginnersPath().RewardsReceived; }),
        OnSignal(
            "AchievementRewardReceived", +[]() -> Signal<>& { return Achievements().TaskRewardReceived; }),
        OnBroadcast("Game/StuffUpgraded", KREvents::Game__StuffUpgraded),
        OnBroadcast("Game/StuffChanged", KREvents::Game__StuffChanged),
        OnBroadcast("Game/Squad_Updated", KREvents::Game__Squad_Updated),
        OnBroadcast("UI/Merged", KREvents::UI__Merged),
        OnBroadcast("UI/SpinCompleted", KREvents::UI__SpinCompleted),
        OnBus<IItemAddHandler>("bus: item added"),
        OnBus<IItemRemoveHandler>("bus: item removed"),
        OnBus<ILootBoxOpenHandler>("bus: loot box opened"),
        OnBus<IStuffUpgradeHandler>("bus: gear upgraded"),
        OnBus<IComradeUpgradeHandler>("bus: comrade upgraded"),
        OnBus<IWatchRewardHandler>("bus: reward watched"),
    };
    return notices;
}

/// The whole of the player's progress: every record of the store, every saved copy in memory, and the count that
/// each task keeps.
using Snapshot = std::map<std::string, Preferences::Value>;

// Tasks are named by position, so the first daily task gives "task daily 0 count" and "task daily
// 0 claimed". Two lists need different owners, since emplace keeps the first value when a key
// comes twice.
void AddTasks(Snapshot& snapshot, std::string_view owner, const TaskList& tasks) {
    for (std::size_t index = 0; index < tasks.size(); ++index) {
        const std::string key = fmt::format("task {} {}", owner, index);
        snapshot.emplace(key + " count", tasks[index]->GetCurrentValue());
        snapshot.emplace(key + " claimed", tasks[index]->IsRewardReceived());
    }
}

Snapshot Take() {
    Snapshot snapshot;
    // The prefixes keep a record in the store apart from a copy in memory under the same key. A
    // write that was undone in one place but not in the other therefore still shows.
    for (const auto& [key, value] : Preferences::Get().All()) snapshot.emplace("store " + key, value);
    for (const auto& [key, value] : Saves().Copies()) snapshot.emplace("memory " + key, value);
    AddTasks(snapshot, "daily", Daily().GetDayTasks());
    AddTasks(snapshot, "achievement", Achievements().GetTasks());
    // Days are walked from 0 until the service returns null for an index, so the number of days is
    // not fixed here.
    for (int day = 0; const TaskList* tasks = BeginnersPath().GetTasksOnDayIndex(day); ++day) {
        AddTasks(snapshot, fmt::format("path day {}", day), *tasks);
    }
    return snapshot;
}

// The word "absent" is for the message only. Differences decides by looking the key up, so a text
// record that happens to say "absent" is not mistaken for a missing one.
std::string Shown(const Snapshot& snapshot, const std::string& key) {
    const auto found = snapshot.find(key);
    if (found == snapshot.end()) return "absent";
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, found->second);
}

/// Each key whose value differs, with both values.
std::vector<std::string> Differences(const Snapshot& taken, const Snapshot& clean) {
    // The keys of both snapshots are joined, so a record that exists on one side only is also a
    // difference. A key that holds 1 in `taken` and is missing from `clean` is reported as "1
    // where a clean run has absent".
    std::set<std::string> keys;
    for (const Snapshot* snapshot : {&taken, &clean}) {
        for (const auto& [key, value] : *snapshot) keys.insert(key);
    }
    std::vector<std::string> differences;
    for (const std::string& key : keys) {
        const auto inTaken = taken.find(key);
        const auto inClean = clean.find(key);
        // Variants are equal only when they hold the same type and the same value, so a number 1
        // does not match a flag that is true.
        if (inTaken != taken.end() && inClean != clean.end() && inTaken->second == inClean->second) continue;
        differences.push_back(
            fmt::format("{}: {} where a clean run has {}", key, Shown(taken, key), Shown(clean, key)));
    }
    return differences;
}

/// Every paid action and the mission result, each of whose notices fails in turn. Whatever a failing listener
/// wrote is gone; everything else is as a run without it has it: at once, after a later save and after a restart.
class FailingListenerTest : public FlowTest, public testing::WithParamInterface<std::size_t> {
public:
    /// A paid action, from a save that can pay for everything.
    struct Action {
        const char* name;
        std::function<void(FailingListenerTest&)> run;
    };

    // Prepares one save that serves all the actions: progress for tasks, means to pay, a comrade
    // to upgrade, boxes to open and shotguns to merge. An action added later that needs more must
    // have it added here.
    FailingListenerTest() {
        for (int round = 0; round < 60; ++round) {
            EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, KRTags::Enemies__melee_01);
            EventBus::RaiseEvent(&IMissionItemCollectHandler::HandleCollectMissionItem, KRTags::MissionItem__Hostage);
        }
        Wallet().Add(kCash, 5000);
        Wallet().Add(KRTags::Items__Gem, 500);
        Wallet().Add(KRTags::Items__DailyTasksExp, 1000);
        Wallet().Add(KRTags::Items__BeginnersPathExp, 1000);
        Gear().AddBlueprint(KRTags::Blueprints__Weapons, 20);
        Comrades().Unlock(KRComrades::Rookie);
        Boxes().AddLootBox(kBox, 2);
        // One copy for each merge slot, so that the merge action can fill them all.
        for (int copy = 0; copy < KRStuffService::kMergeSlotCount; ++copy) Gear().AddStuff(kShotgun, Rarity::Common);
        // Frames run before the records are copied, so that work left for a later frame is part of
        // the prepared save and not of the first action.
        RunFrames();
        _prepared = Preferences::Get().All();
        _start = Clock::Get().Now();
    }

protected:
    /// The prepared save, at the prepared moment.
    void Reset() {
        // The clock is put back before the restart, so that services which read the time as they
        // start see the prepared moment. Otherwise time spent in an earlier run could change the
        // daily content.
        Clock::Get().Set(_start);
        Restart([this] {
            Preferences& store = Preferences::Get();
            // The keys are gathered before the first removal, so the loop does not walk the
            // records it is removing. Clearing everything also drops keys that an earlier run
            // added and that `_prepared` knows nothing of.
            for (const std::string& key : Keys(store.All())) store.Remove(key);
            for (const auto& [key, value] : _prepared) {
                // A value holds one type, so at most one of these three lines applies. A further
                // type in Preferences::Value would need its own line, or its records would be lost
                // without a word.
                if (const int* number = std::get_if<int>(&value)) store.SetInt(key, *number);
                if (const bool* flag = std::get_if<bool>(&value)) store.SetBool(key, *flag);
                if (const std::string* text = std::get_if<std::string>(&value)) store.SetText(key, *text);
            }
        });
    }

    /// What the action leaves, after one kill more is saved, and after a restart.
    std::vector<Snapshot> Run(const Action& action) {
        // A fault that gets this far is recorded as a failure but does not end the run, so the
        // snapshots still show what was lost.
        try {
            action.run(*this);
        } catch (const ListenerFault&) {
            ADD_FAILURE() << "the listener's failure undid the action";
        }
        // Lets work that finishes on a later frame complete, so it counts as part of the "at once"
        // stage.
        RunFrames();
        std::vector<Snapshot> taken{Take()};
        // The extra kill causes another save, which would bring a discarded write back if it still
        // lingered in memory. The clean run has the same kill, so the kill itself makes no
        // difference.
        EventBus::RaiseEvent(&IEnemyKillHandler::HandleEnemyKill, KRTags::Enemies__melee_01);
        taken.push_back(Take());
        // Restarting discards what was only in memory, so the last snapshot shows what really
        // reached the store.
        Restart();
        taken.push_back(Take());
        return taken;
    }

    static std::vector<std::string> Keys(const Preferences::Records& records) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : records) keys.push_back(key);
        return keys;
    }

    void Check(const Action& action) {
        SCOPED_TRACE(action.name);
        // A clean run, in which every notice is only counted.
        Reset();
        std::vector<const Notice*> raised;
        BusListener counting;
        std::map<const Notice*, int> counts;
        // Subscribing comes after Reset, as the listeners must attach to the services that the
        // restart brought up. The reference to `notice` stays valid because it refers to an entry
        // of the static table.
        for (const Notice& notice : Notices()) notice.listen(counting, [&counts, &notice] { ++counts[&notice]; });
        const std::vector<Snapshot> clean = Run(action);
        for (const Notice& notice : Notices()) {
            if (counts[&notice] > 0) raised.push_back(&notice);
        }
        // Without this, an action that did nothing would pass, since the loop below would have no
        // notice to try.
        ASSERT_FALSE(raised.empty()) << "the action tells of nothing";

        // Each notice fails alone and from a fresh save, so a difference can be traced to that one
        // notice.
        for (const Notice* notice : raised) {
            SCOPED_TRACE(notice->name);
            Reset();
            BusListener failing;
            int failures = 0;
            notice->listen(failing, [&failures] {
                // The write comes before the throw, so there is something to take back. The
                // counter makes each write differ: a notice raised three times writes 1, 2 and 3.
                Saves().Save(kListenerKey, ++failures);
                throw ListenerFault("a listener failed");
            });
            std::vector<Snapshot> taken;
            {
                const test::ExpectedErrors errors;
                taken = Run(action);
                // The failure must not be swallowed: containing it and saying nothing would fail
                // here.
                EXPECT_FALSE(errors.Messages().empty());
            }
            // Makes sure the notice was raised in this run too. Had the listener never been
            // called, equal snapshots would prove nothing.
            EXPECT_GT(failures, 0);
            // The names follow the order in which Run takes its snapshots, so another snapshot
            // there needs another name here.
            const char* stages[] = {"at once", "after a later save", "after a restart"};
            for (std::size_t stage = 0; stage < taken.size(); ++stage) {
                EXPECT_THAT(Differences(taken[stage], clean[stage]), testing::IsEmpty()) << stages[stage];
            }
        }
    }

public:
    // The list is already read while the test cases are being registered, before any game exists.
    // Services may therefore be touched only inside the lambdas, which run later.
    static const std::vector<Action>& Actions() {
        static const std::vector<Action> actions = {
            {"open a loot box", [](FailingListenerTest&) { Boxes().OpenLootBox(kBox); }},
            {"buy a loot box",
             [](FailingListenerTest&) {
                 // As the shop's button does.
                 const ItemData& price = Boxes().GetLootBoxPrice(kBox);
                 // The scope lives until the lambda ends, so the payment and the new box fall
                 // under the same one.
                 const auto saved = Saves().OpenScope();
                 Wallet().Remove(price.ItemTag, price.Value);
                 Boxes().AddLootBox(kBox, 1);
             }},
            {"upgrade the weapon",
             [](FailingListenerTest&) { Gear().Upgrade(*Gear().GetEquippedStuff(KRStuffsGroups::Weapons), false); }},
            {"merge three shotguns",
             [](FailingListenerTest&) {
                 for (const StuffCopy& copy : Gear().GetAvailableStuff()) {
                     // Asking before each copy skips those that the current merge can't take, such
                     // as further ones once the slots are full.
                     if (copy.stuff == kShotgun && Gear().CanSelectForCurrentMerge(copy)) Gear().AddStuffToMerge(copy);
                 }
                 // A failed assertion leaves only this lambda, so the merge is skipped while Check
                 // goes on with its snapshots.
                 ASSERT_TRUE(Gear().CanEndMerge());
                 Gear().Merge();
             }},
            {"equip a shotgun",
             [](FailingListenerTest&) {
                 for (const StuffCopy& copy : Gear().GetAvailableStuff()) {
                     // Returns after the first match, so the list is not walked further once
                     // equipping has changed the gear. With no shotgun nothing would happen, and
                     // Check would report that the action tells of nothing.
                     if (copy.stuff == kShotgun) return Gear().Equip(copy);
                 }
             }},
            {"upgrade a comrade", [](FailingListenerTest&) { Comrades().Upgrade(KRComrades::Rookie, false); }},
            {"take an offer of the chain",
             [](FailingListenerTest&) {
                 KRContextRoot::Container().Require<OffersService>().Activate(KRTags::Offers__Chain_01,
                                                                              KRTags::Offers__OffersChain_01);
             }},
            {"buy every product",
             [](FailingListenerTest&) {
                 for (const KRProductContainer& product :
                      KRContextRoot::Container().Require<KRProductsDatabase>().products) {
                     KRContextRoot::Container().Require<ProductService>().Grant(KRProduct::FromContainer(product));
                 }
             }},
            {"spin the wheel",
             [](FailingListenerTest& test) {
                 Rewards().GetReward(KRTags::Rewards__Lucky_Spin, {test._owner, [] { Rewards().Spin(); }});
                 // The spin ends only as game time passes, so the run goes a tenth of a second
                 // beyond its duration to have the end fall inside the action.
                 test.RunSeconds(Rewards().GetSpinDuration() + 0.1f);
             }},
            {"claim the day's tasks and chests",
             [](FailingListenerTest&) {
                 Daily().ReceiveAllTasks();
                 Daily().ClaimChestsRewards();
             }},
            {"claim the path's tasks and rewards",
             [](FailingListenerTest&) {
                 BeginnersPath().ReceiveAllTasks();
                 BeginnersPath().ClaimRewards();
             }},
            {"claim the achievements", [](FailingListenerTest&) { Achievements().ReceiveAllTasks(); }},
            {"win a mission",
             [](FailingListenerTest& test) {
                 test.StartFlow();
                 test.EnterLevel();
                 test.RunFrames(5);
                 auto& loot = KRContextRoot::Container().Require<TemporaryItemService>();
                 // Loot is added once the level is running, and it covers an item, blueprints and
                 // a piece of gear, so that the mission result has each of these to hand over.
                 loot.AddItem(kCash, 40, false);
                 loot.AddItem(KRTags::Blueprints__Helmet, 3, false);
                 loot.AddStuff({KRStuffs::Weapons__Revolver, Rarity::Rare}, 1, false);
                 auto& levels = KRContextRoot::Container().Require<IKRLevelService>();
                 // The level is marked complete before the win is broadcast, so whoever hears the
                 // broadcast finds it complete.
                 levels.SetLevelComplete(true, levels.GetSelectedKRLevel());
                 KRContextRoot::Container().Require<IKREventsService>().Broadcast(KREvents::Game__MissionWon);
                 test.RunUntilShown(KRScreens::Screens__MissionResult);
             }},
        };
        return actions;
    }

private:
    // Holds the store's records only. Copies in memory need no keeping, as Reset restarts the game
    // on these records.
    Preferences::Records _prepared;
    DateTime _start;
    Object _owner;
};

TEST_P(FailingListenerTest, TakesBackOnlyWhatItWroteAndTheActionStands) { Check(Actions().at(GetParam())); }

// The range follows the size of the list, so a new action becomes a test case without a change
// here.
INSTANTIATE_TEST_SUITE_P(EveryPaidAction, FailingListenerTest,
                         testing::Range<std::size_t>(0, FailingListenerTest::Actions().size()),
                         [](const testing::TestParamInfo<std::size_t>& info) {
                             std::string name = FailingListenerTest::Actions().at(info.param).name;
                             // Test names may not contain spaces or apostrophes, so "open a loot
                             // box" becomes "openalootbox". Two actions must still differ once
                             // such characters are gone.
                             std::erase_if(name, [](char letter) { return !std::isalnum(letter); });
                             return name;
                         });

}  // namespace
}  // namespace game
