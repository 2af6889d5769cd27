/*
 * Checks the loaded bosses for fights that could get stuck. OnLoaded looks for repeated tags, then
 * walks the phases of each boss in order. One FightState is carried from phase to phase: Advance
 * applies a phase's actions to it, WhyEndless judges the phase's condition against it, and a
 * reason is reported at that phase's place in the JSON.
 */
#include "game/model/boss/boss_database.h"

#include "game/model/boss/actions.h"
#include "game/model/boss/boss.h"

namespace game {
namespace {

// Compares the component that the part makes, so T is a component type such as BossDieCondition,
// not the part class BossDieCompleteCondition. A null part matches nothing.
template <class T>
bool Is(const IBossPhasePart* part) {
    return part && part->PartComponentType() == ComponentType::Of<T>();
}

template <class T>
bool Lists(const BossActions& actions) {
    return std::ranges::any_of(actions, [](const auto& action) { return Is<T>(action.get()); });
}

/// What the fight has made of the boss by the start of a phase.
struct FightState {
    bool isAway = false;  ///< Jumped to its safe zone, or vanished: it cannot be hurt.
    bool isDead = false;
};

/// Why the phase could never end, or nothing.
const char* WhyEndless(const BossPhase& phase, int index, const FightState& state) {
    const IBossPhaseCompleteCondition* condition = phase.phaseCompleteCondition.get();
    if (!condition) return "it has no condition";
    // Must stay ahead of the next test, which accepts activation at whatever index reaches it.
    if (Is<BossActivateCondition>(condition) && index > 0) return "the boss is activated only in the first phase";
    if (Is<BossActivateCondition>(condition) || Is<WaveClearCondition>(condition)) return nullptr;
    if (Is<StuffPickupCondition>(condition)) return nullptr;
    const bool needsHits = Is<TargetBossHealthCondition>(condition) || Is<BossDieCondition>(condition);
    if (needsHits && state.isAway && !state.isDead)
        return "the boss is out of reach until a later phase brings it back";
    return nullptr;
}

void Advance(const BossPhase& phase, FightState& state) {
    if (Lists<JumpToSafeZoneBossActionComponent>(phase.bossActions) ||
        Lists<DisappearBossActionComponent>(phase.bossActions)) {
        state.isAway = true;
    }
    // Tested after leaving, so a phase that lists both ends with the boss in reach.
    if (Lists<JumpFromSafeZoneBossActionComponent>(phase.bossActions) ||
        Lists<AppearBossActionComponent>(phase.bossActions)) {
        state.isAway = false;
    }
}

void RequirePhasesThatEnd(const Json& written, const BossData& boss) {
    const auto& phases = boss.bossFightLoop.phases;
    const Json* loop = written.Find("bossFightLoop");
    const Json* list = loop ? loop->Find("phases") : nullptr;
    if (phases.empty()) written.Fail("the fight of '{}' has no phases, so it could never start", boss.bossTag);
    FightState state;
    for (std::size_t index = 0; index < phases.size(); ++index) {
        // Comes before the check because a phase's own actions count for it. If phase 0 lists
        // Disappear and phase 1 waits for a health share, phase 1 is reported unless it lists
        // Appear or JumpFromSafeZone.
        Advance(phases[index], state);
        const char* why = WhyEndless(phases[index], static_cast<int>(index), state);
        if (why && list) list->Items()[index].Fail("phase {} of '{}' could never end: {}", index, boss.bossTag, why);
        // Set after the check: the phase in which the boss dies still needs it in reach, later
        // ones do not.
        if (Is<BossDieCondition>(phases[index].phaseCompleteCondition.get())) state.isDead = true;
    }
}

}  // namespace

void BossDatabase::OnLoaded(const Json& source) const {
    RequireDistinctKeys(source, "bossData", bossData, &BossData::bossTag);
    const Json* written = source.Find("bossData");
    for (std::size_t index = 0; written && index < bossData.size(); ++index) {
        RequirePhasesThatEnd(written->Items()[index], bossData[index]);
    }
}

}  // namespace game
