/*
 * Counts the loot cases opened in the running mission and merges them into the saved best counts
 * of a level. SaveLootCasesData has to come before ResetLevelData, which clears the counts that it
 * reads.
 */
#include "game/services/level/level_stats_service.h"

#include <algorithm>

namespace game {
KRLevelStatsService::KRLevelStatsService() : _saves(*this) {}

void KRLevelStatsService::Init() { _bestCases.Load(*_saves); }

int KRLevelStatsService::GetCollectedCountOfLootCases() const {
    int total = 0;
    for (const auto& [caseTag, count] : _mission.openedCases) total += count;
    return total;
}

void KRLevelStatsService::SaveLootCasesData(const KRLevel& level) {
    // Returns before Change, so a mission without opened cases leaves the saved data untouched.
    if (!level.IsSet() || _mission.openedCases.empty()) return;
    _bestCases.Change([&](auto& bestCases) {
        for (const auto& [caseTag, count] : _mission.openedCases) {
            int& best = bestCases[level][caseTag];
            // A best of 3 stays against a count of 2 and becomes 5 against a count of 5.
            best = std::max(best, count);
        }
    });
}

int KRLevelStatsService::GetCountOfCollectedLootCasesOnLevel(const KRLevel& level, const KRTag& caseTag) const {
    const CaseCounts* counts = _bestCases->Find(level);
    return counts ? counts->GetOr(caseTag, 0) : 0;
}

}  // namespace game
