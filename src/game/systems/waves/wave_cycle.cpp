/*
 * Runs the usual waves in a loop and the final wave in a single pass. The state lives in the
 * WavesProgression component, and a system acts on a progression in its own state and then moves
 * it on. Waiting is done by filters: a progression that carries a countdown is not in
 * UntimedWaves, so delay and spawning rest until the countdown is gone. TimerStarted tells a state
 * that has yet to set its countdown from one whose countdown is over, so it has to be removed
 * before the next state begins.
 */
#include <algorithm>

#include "engine/core/ordered_set.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/levels/level.h"
#include "game/services/level/level_service.h"
#include "game/services/level/spawn_entity.h"
#include "game/systems/waves/wave_spawner.h"
#include "game/systems/waves/wave_systems.h"
#include "game/systems/waves/wave_timers.h"

// A wave goes through Delay, Preparation, Spawn and Clear, with a system for each.

namespace game {

using WorkingWaves = Filter<With<WavesProgression, CanWork>>;
using UntimedWaves = Filter<With<WavesProgression, CanWork>, Without<TrackableWaveTimer>>;

/// The new progression waits for ControlWaveWorkingOnTutorialLevelSystem to give it CanWork.
class StartWavesHandlerSystem final : public GameSystem {
    WorkingWaves _waves{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartWaves) || !_levels->IsWavesExist() || !_waves.IsEmpty()) return;
        _levels->ResetWaveIndex();
        GetWorld().Create(WavesProgression{});
    }
};
KR_SYSTEM(StartWavesHandlerSystem);

// Visits a progression twice in Delay. The first visit sets the countdown, which takes the entity
// out of the filter; when it is back with TimerStarted on it, the time is up.
class WaveDelaySystem final : public GameSystem {
    UntimedWaves _waves{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        for (Entity entity : _waves) {
            auto& wave = entity.Get<WavesProgression>();
            if (wave.WaveStateType != WaveStateType::Delay) continue;
            if (entity.Has<TimerStarted>()) {
                entity.Delete<TimerStarted>();
                wave.WaveStateType = WaveStateType::Preparation;
            } else {
                const float delay = wave.IsFinalWave ? _levels->GetFinalWaveDelay() : _levels->GetUsualWaveDelay();
                StartWaveTimer(entity, KRTags::Timers__DelayTimer, delay);
                entity.Add<TimerStarted>();
            }
        }
    }
};
KR_SYSTEM(WaveDelaySystem);

/// Warns of a usual wave with a countdown. The final one comes without.
class WavePreparationSystem final : public GameSystem {
    WorkingWaves _waves{*this};
    Filter<With<TrackableWaveTimer>> _timers{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        // Looks at countdowns on any entity, because the one that Warn starts is not on the
        // progression and WorkingWaves would not show it.
        if (!_timers.IsEmpty()) return;
        for (Entity entity : _waves) {
            auto& wave = entity.Get<WavesProgression>();
            if (wave.WaveStateType != WaveStateType::Preparation) continue;
            // Asked before TimerStarted, which on a final wave may already mean that
            // CheckFinalWaveCompleteSystem has begun its count. Removing it here would make that
            // count begin again.
            if (wave.IsFinalWave) {
                SetNextWaveState(wave);
            } else if (entity.Has<TimerStarted>()) {
                entity.Delete<TimerStarted>();
                SetNextWaveState(wave);
            } else {
                Warn(entity);
            }
        }
    }

    void Warn(Entity progression) const {
        const float seconds = _levels->GetUsualWavePreparationTime();
        StartWaveTimer(GetWorld().NewEntity(), KRTags::Timers__PreparationTimer, seconds);
        progression.Add<TimerStarted>();
        Broadcast(KREvents::Game__StartWavePreparation);
    }

    // The index is past the last entry when a wave has been sent. Left there, the next wave would
    // find no entry and go straight to Clear.
    static void SetNextWaveState(WavesProgression& wave) {
        wave.WaveStateType = WaveStateType::Spawn;
        wave.CurrentEnemyTypeIndex = 0;
        wave.CurrentEnemySpawnedCountForEnemyType = 0;
    }
};
KR_SYSTEM(WavePreparationSystem);

/// Sends the wave's enemies in, one by one. An attempt that fails is made again in the next frame, unless it can never
/// succeed: then the kind is reported once and left out of every wave.
class WaveSpawnSystem final : public WaveSpawner {
    UntimedWaves _waves{*this};
    KRInject<IKRLevelService> _levels{*this};
    // Held by the system and not by the progression, so a kind given up in one wave is still known
    // in the next.
    OrderedSet<KRTag> _unspawnable;

    void Tick() override {
        for (Entity entity : _waves) {
            auto& wave = entity.Get<WavesProgression>();
            if (wave.WaveStateType != WaveStateType::Spawn) continue;
            const SpawnEnemyData* entry = NextEntry(wave);
            if (!entry) {
                wave.WaveStateType = WaveStateType::Clear;
            } else if (_unspawnable.Contains(entry->enemyTag)) {
                LeaveOut(wave, *entry);
            } else if (const std::string fault = WhyUnspawnable(entry->enemyTag); !fault.empty()) {
                GiveUp(wave, *entry, fault);
            } else if (Spawn(wave, *entry)) {
                // Counted and delayed after a success alone. A failed attempt sets no countdown,
                // so the progression stays in the filter and the same entry comes up again.
                ++wave.CurrentEnemySpawnedCountForEnemyType;
                StartWaveTimer(entity, KRTags::Timers__SpawnTimer, SpawnDelayOf(wave));
            }
        }
    }

    bool Spawn(WavesProgression& wave, const SpawnEnemyData& entry) {
        try {
            return TrySpawnEnemy(entry, wave.IsFinalWave ? Points::Final : Points::Usual);
        } catch (const ObjectSpawnException& error) {
            // Needs no return value, since GiveUp does not come back.
            GiveUp(wave, entry, error.what());  // Its template has no pool.
        }
    }

    // Fail does not return, so the kind must be noted and the entry used up before it is called.
    // Otherwise the same entry would fail again in the next frame.
    [[noreturn]] void GiveUp(WavesProgression& wave, const SpawnEnemyData& entry, std::string_view fault) {
        _unspawnable.Add(entry.enemyTag);
        LeaveOut(wave, entry);
        Fail("The wave cannot send '{}', and leaves it out: {}", entry.enemyTag, fault);
    }

    /// The final wave then waits for fewer kills.
    static void LeaveOut(WavesProgression& wave, const SpawnEnemyData& entry) {
        // With 4 of 10 sent, 6 are added to LeftOutCount and the sent number is set to 10, which
        // makes NextEntry pass on to the following entry.
        const int left = std::max(entry.count - wave.CurrentEnemySpawnedCountForEnemyType, 0);
        wave.CurrentEnemySpawnedCountForEnemyType = entry.count;
        wave.LeftOutCount += left;
    }

    /// Passes over at most one entry that is used up. Null after the last.
    const SpawnEnemyData* NextEntry(WavesProgression& wave) const {
        const auto& entries =
            wave.IsFinalWave ? _levels->GetFinalWaveSpawnEnemyData() : _levels->GetUsualWaveSpawnEnemyData();
        int& index = wave.CurrentEnemyTypeIndex;
        // After 3 of 3 are sent, the index moves on and the sent number starts from 0 for the next
        // kind.
        if (index < std::ssize(entries) && wave.CurrentEnemySpawnedCountForEnemyType >= entries[index].count) {
            wave.CurrentEnemySpawnedCountForEnemyType = 0;
            ++index;
        }
        return index < std::ssize(entries) ? &entries[index] : nullptr;
    }

    float SpawnDelayOf(const WavesProgression& wave) const {
        return wave.IsFinalWave ? _levels->GetFinalWaveSpawnDelay() : _levels->GetUsualWaveEnemySpawnDelay();
    }
};
KR_SYSTEM(WaveSpawnSystem);

/// The next wave does not wait for the enemies of the last to die.
class CheckUsualWaveCleaningSystem final : public GameSystem {
    WorkingWaves _waves{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        for (Entity entity : _waves) {
            auto& wave = entity.Get<WavesProgression>();
            // A final wave stays in Clear, where its dead are still being counted.
            if (wave.IsFinalWave || wave.WaveStateType != WaveStateType::Clear) continue;
            _levels->IncreaseWaveIndex();
            // Closes the loop. It is CompleteUsualWaveHandlerSystem that ends it, by destroying
            // the progression.
            wave.WaveStateType = WaveStateType::Delay;
        }
    }
};
KR_SYSTEM(CheckUsualWaveCleaningSystem);

}  // namespace game
