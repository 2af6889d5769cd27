#pragma once

#include "engine/core/ordered_map.h"
#include "game/ids/kinds.h"
#include "game/services/core/saved.h"
#include "korvane/core/service.h"
#include "korvane/tags/tag.h"

namespace game {

/// What happened in the running mission, and the most loot cases that the player has opened in each level.
class IKRLevelStatsService : public IKRService {
public:
    virtual bool IsAlarmExpired() const = 0;
    virtual void SetAlarmExpired(bool isExpired) = 0;

    /// How many the level had when the mission started.
    virtual int GetStartCountOfLootCases() const = 0;
    virtual void SetStartCountOfLootCases(int count) = 0;

    virtual void IncreaseCollectedLootCases(const KRTag& caseTag) = 0;
    virtual int GetCollectedCountOfLootCases() const = 0;
    /// By tag, in the order of the first opening.
    virtual const OrderedMap<KRTag, int>& GetCollectedLootCases() const = 0;

    /// Keeps, for each tag, the better of the running mission's count and the level's saved one.
    virtual void SaveLootCasesData(const KRLevel& level) = 0;
    virtual int GetCountOfCollectedLootCasesOnLevel(const KRLevel& level, const KRTag& caseTag) const = 0;

    /// Clears all of the running mission: the alarm flag and both counts of loot cases.
    virtual void ResetLevelData() = 0;
};

class KRLevelStatsService final : public IKRLevelStatsService {
public:
    KRLevelStatsService();

    bool IsAlarmExpired() const override { return _mission.isAlarmExpired; }
    void SetAlarmExpired(bool isExpired) override { _mission.isAlarmExpired = isExpired; }

    int GetStartCountOfLootCases() const override { return _mission.placedCases; }
    void SetStartCountOfLootCases(int count) override { _mission.placedCases = count; }

    void IncreaseCollectedLootCases(const KRTag& caseTag) override { ++_mission.openedCases[caseTag]; }
    int GetCollectedCountOfLootCases() const override;
    const OrderedMap<KRTag, int>& GetCollectedLootCases() const override { return _mission.openedCases; }

    void SaveLootCasesData(const KRLevel& level) override;
    int GetCountOfCollectedLootCasesOnLevel(const KRLevel& level, const KRTag& caseTag) const override;

    void ResetLevelData() override { _mission = {}; }

private:
    using CaseCounts = OrderedMap<KRTag, int>;

    struct Mission {
        bool isAlarmExpired = false;
        int placedCases = 0;
        CaseCounts openedCases;
    };

    void Init() override;

    KRInject<ISaveService> _saves;
    Mission _mission;
    Saved<OrderedMap<KRLevel, CaseCounts>> _bestCases{"CollectedLootCases"};
};

}  // namespace game
