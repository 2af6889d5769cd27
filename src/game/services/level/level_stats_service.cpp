#include "game/services/level/level_stats_service.h"

#include <algorithm>

#include "game/services/core/save_service.h"

namespace game {
namespace {

constexpr std::string_view kLootCasesKey = "CollectedLootCases";

}  // namespace

KRLevelStatsService::KRLevelStatsService() : _saves(*this) {}

void KRLevelStatsService::Init() { _bestCases = _saves->Load<decltype(_bestCases)>(kLootCasesKey); }

int KRLevelStatsService::GetCollectedCountOfLootCases() const {
    int total = 0;
    for (const auto& [caseTag, count] : _mission.openedCases) total += count;
    return total;
}

void KRLevelStatsService::SaveLootCasesData(const KRLevel& level) {
    if (!level.IsSet() || _mission.openedCases.empty()) return;
    for (const auto& [caseTag, count] : _mission.openedCases) {
        int& best = _bestCases[level][caseTag];
        best = std::max(best, count);
    }
    _saves->Save(kLootCasesKey, _bestCases);
}

int KRLevelStatsService::GetCountOfCollectedLootCasesOnLevel(const KRLevel& level, const KRTag& caseTag) const {
    const CaseCounts* counts = _bestCases.Find(level);
    return counts ? counts->GetOr(caseTag, 0) : 0;
}

}  // namespace game
