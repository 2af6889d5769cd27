/*
 * Takes a level from its usual waves to the final one and on to the win. Once the objective is
 * met, the running progression is destroyed and a StartFinalWaveRequest is raised, which waits
 * until no spawned, living wave enemy is left and then becomes a new progression marked as final.
 * That one passes through the same states as a usual wave while its dead are counted here. The
 * WaveUnit mark ties the steps together: it says whose life delays the final wave and whose death
 * still has to be counted.
 */
#include <algorithm>

#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/levels/level.h"
#include "game/model/squad/squad.h"
#include "game/services/level/level_service.h"
#include "game/systems/game_system.h"
#include "game/systems/waves/wave_systems.h"
#include "game/systems/waves/wave_timers.h"

namespace game {

/// Ends the usual waves when the objective is met. Their enemies fight on, but no longer as a wave.
class CompleteUsualWaveHandlerSystem final : public GameSystem {
    Filter<With<WavesProgression, CanWork>> _waves{*this};
    Filter<With<MissionItemCompleted>> _metObjectives{*this};
    Filter<With<TrackableWaveTimer>> _timers{*this};
    Filter<With<Enemy, WaveUnit>, Without<Die>> _survivors{*this};
    KRInject<TrackableTimersService> _registry{*this};

    void Tick() override {
        if (_metObjectives.IsEmpty() || !HasEventCallback(KREvents::Game__MissionItemCollected)) return;
        // A preparation countdown sits on an entity of its own, so destroying the progression
        // would not reach it.
        for (Entity timer : _timers) timer.Get<TrackableWaveTimer>().IsCanceled = true;
        for (Entity waves : _waves) {
            // Without the mark they neither hold up StartFinalWaveSystem nor count as kills of the
            // final wave.
            for (Entity survivor : _survivors) survivor.Delete<WaveUnit>();
            Raise<StartFinalWaveRequest>();
            Raise<HideSaveZoneRequest>();
            DestroyProgression(waves, *_registry);
        }
    }
};
KR_SYSTEM(CompleteUsualWaveHandlerSystem);

/// Waits for the helicopter, if one is coming.
class StartFinalWaveSystem final : public GameSystem {
    Filter<With<StartFinalWaveRequest>, Without<SpawnComradeOnLevelTimer>> _requests{*this};
    Filter<With<Enemy, WaveUnit, Spawned>, Without<Die>> _waveEnemies{*this};
    KRInject<IKRLevelService> _levels{*this};

    void Tick() override {
        if (!_waveEnemies.IsEmpty()) return;
        for (Entity request : _requests) {
            _levels->ResetWaveIndex();
            GetWorld().Create(WavesProgression{.IsFinalWave = true});
            request.Delete<StartFinalWaveRequest>();
        }
    }
};
KR_SYSTEM(StartFinalWaveSystem);

/// Announces the final wave, counts its dead, and asks for the win when they are all there.
class CheckFinalWaveCompleteSystem final : public GameSystem {
    Filter<With<WavesProgression, CanWork>> _waves{*this};
    Filter<With<Enemy, WaveUnit, Spawned, Die>> _uncounted{*this};
    KRInject<IKRLevelService> _levels{*this};
    int _killed = 0;
    int _total = 0;  ///< As last announced.

    void Tick() override {
        for (Entity entity : _waves) {
            const auto& wave = entity.Get<WavesProgression>();
            if (!wave.IsFinalWave || wave.WaveStateType == WaveStateType::Delay) continue;
            // WaveDelaySystem takes its own TimerStarted away when Delay ends, so from here on the
            // mark means that Begin has run.
            if (!entity.Has<TimerStarted>()) Begin(entity);
            // Read after Begin, which fills in the planned number. With 20 planned and 3 left out,
            // 17 kills are enough.
            const int total = std::max(wave.TotalSpawnCountPerWave - wave.LeftOutCount, 0);
            for (Entity dead : _uncounted) Count(dead, total);
            if (total < _total) Shrink(total);
        }
    }

    /// Enemies that could never be sent in are no longer waited for.
    void Shrink(int total) {
        // With 20 announced and 17 dead, leaving out the last 3 asks for the win at once, as no
        // further death would come to do it.
        _total = total;
        Broadcast(KREvents::Game__FinalWaveUnitKilled, _killed, total);
        if (_killed >= total) Raise<MissionWinRequest>();
    }

    void Begin(Entity progression) {
        const int total = _levels->GetCountOfFinalWavesUnits();
        progression.Add<TimerStarted>();
        progression.Get<WavesProgression>().TotalSpawnCountPerWave = total;
        _total = total;
        _killed = 0;
        // Dead of earlier waves may still carry the mark and would be counted as the first kills.
        for (Entity earlierDead : _uncounted) earlierDead.Delete<WaveUnit>();

        Broadcast(KREvents::Game__FinalWaveUnitKilled, 0, total);
        Broadcast(KREvents::Game__FinalWaveStarted);
        PlaySound(KRTags::Audio__AlarmNotificate);
        _levels->StartFinalWave();
    }

    void Count(Entity dead, int total) {
        // Takes the body out of _uncounted, so that it is not counted again in the next tick.
        dead.Delete<WaveUnit>();
        Broadcast(KREvents::Game__FinalWaveUnitKilled, ++_killed, total);
        if (_killed >= total) Raise<MissionWinRequest>();
    }
};
KR_SYSTEM(CheckFinalWaveCompleteSystem);

}  // namespace game
