#include "game/model/levels/alarm.h"
#include "game/ids/events.h"
#include "game/model/effects/motion.h"
#include "game/model/objectives/mission_items.h"
#include "game/model/objectives/pickups.h"
#include "game/model/player/player.h"
#include "game/model/timelines/timelines.h"
#include "game/services/level/level_service.h"
#include "game/services/level/level_stats_service.h"
#include "game/systems/camera/focus_by_tag.h"
#include "game/systems/game_system.h"
#include "game/systems/level/alarm_systems.h"

namespace game {

using LiveBombs = Filter<With<Bomb, Spawned>, Without<Pickupped>>;

/// Counts the bombs' time down, except during a cut scene, and then starts the grace.
class AlarmTimerSystem final : public GameSystem {
    static constexpr float kGrace = 1;  // seconds

    Filter<With<AlarmTimer>, Without<FakeAlarmDelay, PauseAlarmTimer, StopAlarmTimer>> _running{*this};
    Filter<With<TimelinePlaying>> _cutScenes{*this};

    void Tick() override {
        if (!_cutScenes.IsEmpty()) return;
        for (Entity alarm : _running) {
            float& secondsLeft = alarm.Get<AlarmTimer>().Timer;
            if (secondsLeft > 0) {
                secondsLeft -= Time::Delta();
            } else {
                StartTimer<FakeAlarmDelay>(alarm, kGrace);
            }
        }
    }
};
KR_SYSTEM(AlarmTimerSystem);

/// Counts the grace down, even during a cut scene, and lets the alarm expire.
class FakeAlarmDelaySystem final : public GameSystem {
    Filter<With<FakeAlarmDelay, AlarmTimer>, Without<PauseAlarmTimer, StopAlarmTimer>> _inGrace{*this};

    void Tick() override {
        for (Entity alarm : _inGrace) {
            if (!CountDown(alarm.Get<FakeAlarmDelay>().Timer)) continue;
            alarm.Delete<FakeAlarmDelay>();
            alarm.Add<StopAlarmTimer>();
            Broadcast(KREvents::Game__AlarmExpired);
        }
    }
};
KR_SYSTEM(FakeAlarmDelaySystem);

/// Stages the loss to the alarm and records it.
class AlarmExpiredHandlerSystem final : public GameSystem {
    Filter<With<Player, Character, CameraFocusByTag, SlowMo>> _players{*this};
    KRInject<IKRLevelStatsService> _stats{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__AlarmExpired)) return;
        for (Entity player : _players) {
            FocusCameraFor(player);
            Raise<SlowMoRequest>(player.Pack());
            _stats->SetAlarmExpired(true);
        }
    }
};
KR_SYSTEM(AlarmExpiredHandlerSystem);

/// Any revive buys more time while a bomb is live, whatever the player died of.
class PlayerReviveHandlerSystem final : public GameSystem {
    Filter<With<AlarmTimer>> _alarms{*this};
    LiveBombs _bombs{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<IKRLevelStatsService> _stats{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__PlayerRevived)) return;
        for (Entity alarm : _alarms) {
            if (!_bombs.IsEmpty()) {
                alarm.Get<AlarmTimer>().Timer += _levels->GetReviveBonusAlarmTimer();
                alarm.Delete<StopAlarmTimer>();
            }
            _stats->SetAlarmExpired(false);
            alarm.Delete<FakeAlarmDelay>();
        }
    }
};
KR_SYSTEM(PlayerReviveHandlerSystem);

/// Announces the stop in every frame without a live bomb, on any level and in the lobby: listeners expect repeats.
class StopAlarmTimerAfterDefuseBombSystem final : public GameSystem {
    Filter<With<AlarmTimer>, Without<StopAlarmTimer>> _alarms{*this};
    LiveBombs _bombs{*this};

    void Tick() override {
        if (!_bombs.IsEmpty()) return;
        for (Entity alarm : _alarms) alarm.Add<StopAlarmTimer>();
        Broadcast(KREvents::Game__AlarmStop);
    }
};
KR_SYSTEM(StopAlarmTimerAfterDefuseBombSystem);

class PauseAlarmTimerSystem final : public GameSystem {
    Filter<With<AlarmTimer>, Without<PauseAlarmTimer, StopAlarmTimer>> _running{*this};
    Filter<With<AlarmTimer, PauseAlarmTimer>, Without<StopAlarmTimer>> _paused{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__PauseGameLoop)) {
            for (Entity alarm : _running) alarm.Add<PauseAlarmTimer>();
        }
        if (HasEventCallback(KREvents::Game__ResumeGameLoop)) {
            for (Entity alarm : _paused) alarm.Delete<PauseAlarmTimer>();
        }
    }
};
KR_SYSTEM(PauseAlarmTimerSystem);

/// The alarm's marks stay on the level entity, where they mean nothing without the timer.
class ForceStopAlarmTimerSystem final : public GameSystem {
    Filter<With<AlarmTimer>> _alarms{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__FinishLevel)) return;
        for (Entity alarm : _alarms) alarm.Delete<AlarmTimer>();
    }
};
KR_SYSTEM(ForceStopAlarmTimerSystem);

}  // namespace game
