/*
 * Defines the game's events outside levels, shops and settings, each a fixed name with the
 * parameters its constructor takes. Building one copies all its values, so texts passed in need to
 * live only for the call. Many neighbouring arguments share a type, so swapping two of them still
 * compiles and sends values under the wrong names. Where a value may be missing, the event either
 * leaves the parameter out or sends a placeholder, as its own code shows.
 */
#pragma once

#include "engine/core/text.h"
#include "game/services/analytics/analytics_event.h"

namespace game {

struct ActionOfferAnalyticsEvent final : AnalyticsEvent {
    /// A blank `purchase` is left out.
    ActionOfferAnalyticsEvent(Text iapId, Text iapName, Text state, Text purchase = "")
        : AnalyticsEvent("action_offer", {{"iap_id", iapId}, {"iap_name", iapName}, {"state", state}}) {
        // Appended last, so the first three parameters keep their places: the event has three
        // parameters without a purchase and four with one. A purchase of spaces alone counts as
        // blank.
        if (!IsBlank(purchase)) Append({"purchase", purchase});
    }
};

struct ChainOfferTakeAnalyticsEvent final : AnalyticsEvent {
    // Arguments are in the order in which they are sent, with the game time last, while other
    // events here send it straight after the level number.
    ChainOfferTakeAnalyticsEvent(int levelNumber, Text name, Text type, float gameTime)
        : AnalyticsEvent("chain_offer_take",
                         {{"level_number", levelNumber}, {"name", name}, {"type", type}, {"game_time", gameTime}}) {}
};

struct EquipComradeAnalyticsEvent final : AnalyticsEvent {
    // Takes two ints that mean different things: the first goes out as `level_number`, the last as
    // `level`. With 12 and 3, the report holds level_number 12 and level 3.
    EquipComradeAnalyticsEvent(int levelNumber, float gameTime, Text comrade, int level)
        : AnalyticsEvent(
              "equip_comrade",
              {{"level_number", levelNumber}, {"game_time", gameTime}, {"comrade", comrade}, {"level", level}}) {}
};

// Always sends fourteen parameters: two general ones and a pair for each of six slots. An empty
// slot is still reported, so the list has the same length whatever is worn.
struct EquipmentAnalyticsEvent final : AnalyticsEvent {
    /// The default is an empty slot.
    struct Slot {
        // Goes out as it stands, so reports show the word "Empty" and not a missing value.
        std::string name = "Empty";
        // The constructor doesn't join the two parts; the caller must fill in the joined text. A
        // slot with the name "Pistol" and the rarity "Pistol_Rare" is sent as exactly those two
        // values.
        std::string rarity = "Empty";  ///< With the name before it: "Pistol_Rare".
    };

    // Slots are told apart only by position, since all six have one type. The order is helmet,
    // armor, trouser, boot, accessory, weapon.
    EquipmentAnalyticsEvent(int levelNumber, float gameTime, const Slot& helmet, const Slot& armor, const Slot& trouser,
                            const Slot& boot, const Slot& accessory, const Slot& weapon)
        : AnalyticsEvent("equipment", {{"level_number", levelNumber},
                                       {"game_time", gameTime},
                                       {"helmet", helmet.name},
                                       {"helmet_rarity", helmet.rarity},
                                       {"armor", armor.name},
                                       {"armor_rarity", armor.rarity},
                                       {"trouser", trouser.name},
                                       {"trouser_rarity", trouser.rarity},
                                       {"boot", boot.name},
                                       {"boot_rarity", boot.rarity},
                                       {"accessory", accessory.name},
                                       {"accessory_rarity", accessory.rarity},
                                       {"weapon", weapon.name},
                                       {"weapon_rarity", weapon.rarity}}) {}
};

struct LootBoxOpenAnalyticsEvent final : AnalyticsEvent {
    // The capital B in the event's name and in `lootBox_type` is part of the outside format,
    // though the other names here are in lower case.
    LootBoxOpenAnalyticsEvent(int levelNumber, float gameTime, Text lootBoxType, int cardsCount, Text uniqueComrade)
        : AnalyticsEvent("lootBox_open", {{"level_number", levelNumber},
                                          {"game_time", gameTime},
                                          {"lootBox_type", lootBoxType},
                                          {"cards_count", cardsCount},
                                          {"unique_comrade", uniqueComrade}}) {}
};

struct NotificationOpenAnalyticsEvent final : AnalyticsEvent {
    // Explicit, so a bare text is not turned into an event by accident.
    explicit NotificationOpenAnalyticsEvent(Text notification)
        : AnalyticsEvent("notification_open", {{"notification", notification}}) {}
};

struct PerformanceAnalyticsEvent final : AnalyticsEvent {
    // Both values are floats and so are reported as Double, even when they are whole.
    PerformanceAnalyticsEvent(float scorePoint, float memoryPoint)
        : AnalyticsEvent("performance", {{"score_point", scorePoint}, {"memory_point", memoryPoint}}) {}
};

struct RateUsAnalyticsEvent final : AnalyticsEvent {
    RateUsAnalyticsEvent(Text showReason, Text result)
        : AnalyticsEvent("rate_us", {{"show_reason", showReason}, {"result", result}}) {}
};

struct ResultScreenAnalyticsEvent final : AnalyticsEvent {
    explicit ResultScreenAnalyticsEvent(Text result) : AnalyticsEvent("result_screen", {{"result", result}}) {}
};

struct SquadAnalyticsEvent final : AnalyticsEvent {
    // The four texts become `comrade_01` to `comrade_04` by position. All four are sent each time,
    // even when a text is empty.
    SquadAnalyticsEvent(int levelNumber, float gameTime, Text first, Text second, Text third, Text fourth)
        : AnalyticsEvent("squad", {{"level_number", levelNumber},
                                   {"game_time", gameTime},
                                   {"comrade_01", first},
                                   {"comrade_02", second},
                                   {"comrade_03", third},
                                   {"comrade_04", fourth}}) {}
};

struct TechnicalAnalyticsEvent final : AnalyticsEvent {
    // `firstStart` is an int, so it is reported as Long; the value passes through unchecked.
    TechnicalAnalyticsEvent(Text stepName, int firstStart)
        : AnalyticsEvent("technical", {{"step_name", stepName}, {"first_start", firstStart}}) {}
};

struct TutorialAnalyticsEvent final : AnalyticsEvent {
    // The step is sent both as a number and as a name, and nothing here checks that the two agree.
    TutorialAnalyticsEvent(int stepNum, Text stepName)
        : AnalyticsEvent("tutorial", {{"step_num", stepNum}, {"step_name", stepName}}) {}
};

struct UsePassletsAnalyticsEvent final : AnalyticsEvent {
    // `placement` comes first here, before the level number, unlike in most events above.
    // SkipAdsService sends this once for each item it removes.
    UsePassletsAnalyticsEvent(Text placement, int levelNumber, float gameTime)
        : AnalyticsEvent("use_passlets",
                         {{"placement", placement}, {"level_number", levelNumber}, {"game_time", gameTime}}) {}
};

}  // namespace game
