/*
 * Finds a boss by its tag and, for phase data, the phase by its index. The references and the
 * pointer it gives lead into the database, so callers own nothing and must not keep them beyond
 * it.
 */
#include "game/services/level/boss_service.h"

#include "engine/core/list.h"

namespace game {

const BossData& BossService::DataOf(const KRTag& bossTag) const {
    const BossData* data = FindBy(_database->bossData, &BossData::bossTag, bossTag);
    // Fail throws, so `data` is never null below.
    if (!data) Fail("There is no boss '{}'", bossTag);
    return *data;
}

const BossPhase& BossService::PhaseOf(const KRTag& bossTag, int phase) const {
    // Phases count from 0: with three of them, 2 is the last and 3 throws.
    return At(DataOf(bossTag).bossFightLoop.phases, phase);
}

int BossService::GetBossPhasesCount(const KRTag& bossTag) const { return Count(DataOf(bossTag).bossFightLoop.phases); }

const Skills& BossService::GetBossSkills(const KRTag& bossTag, int phase) const {
    return PhaseOf(bossTag, phase).skills;
}

const BossActions& BossService::GetBossPhaseActions(const KRTag& bossTag, int phase) const {
    return PhaseOf(bossTag, phase).bossActions;
}

const IBossPhaseCompleteCondition* BossService::GetBossCompleteCondition(const KRTag& bossTag, int phase) const {
    return PhaseOf(bossTag, phase).phaseCompleteCondition.get();
}

}  // namespace game
