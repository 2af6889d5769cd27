/*
 * Handles the win, the death and the revival of the player, and the pausing of the game loop. A
 * win request is recorded and becomes Game__MissionWon, which makes the player invulnerable; a
 * death is staged and becomes Game__PlayerDied; a revive shields the whole squad. The systems
 * don't call each other but work through events and through marks on the characters.
 */
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/abilities/support.h"
#include "game/model/battle/death.h"
#include "game/model/battle/targeting.h"
#include "game/model/effects/materials.h"
#include "game/model/effects/motion.h"
#include "game/model/levels/level.h"
#include "game/model/player/player.h"
#include "game/model/squad/squad.h"
#include "game/model/waves/waves.h"
#include "game/services/core/save_service.h"
#include "game/services/level/level_service.h"
#include "game/services/meta/mission_result_service.h"
#include "game/systems/battle/character_set_up.h"
#include "game/systems/camera/focus_by_tag.h"
#include "game/systems/game_system.h"
#include "game/systems/level/mission_systems.h"

namespace game {
namespace {

using Vulnerable = Without<InvulnerabilityRequest, InvulnerabilityDuration>;

enum class Shield { Unseen, Shown };

// Expects a filter with Vulnerable, so that protection which is requested or running is left as it
// is. A player with 2 seconds left of a revive's 8 keeps those 2 after a win and doesn't get the
// 3.
void Protect(EntitySet characters, float seconds, Shield shield) {
    for (Entity character : characters) {
        auto& request = character.Add<InvulnerabilityRequest>();
        request.Duration = seconds;
        request.EnableInvulnerabilityEffect = shield == Shield::Shown;
    }
}

}  // namespace

/// Records and announces the win, once for all the requests of a frame. What the mission brings is saved with the
/// completed level, so that a game that ends before the result screen still has it.
class MissionWinRequestHandleSystem final : public GameSystem {
    Filter<With<MissionWinRequest>> _requests{*this};
    KRInject<IKRLevelService> _levels{*this};
    KRInject<MissionResultService> _results{*this};
    KRInject<ISaveService> _saves{*this};

    void Tick() override {
        // The requests aren't removed here, so one that is still there in the next frame announces
        // the win again.
        if (_requests.IsEmpty()) return;
        {
            // The block closes the save scope before the win is announced, with the completed
            // level and the results both inside it.
            const auto saved = _saves->OpenScope();
            _levels->SetLevelComplete(true, _levels->GetSelectedKRLevel());
            _results->KeepWin();
        }
        Broadcast(KREvents::Game__MissionWon);
    }
};
KR_SYSTEM(MissionWinRequestHandleSystem);

/// Stages the player's death and announces it, once.
class PlayerDeathSystem final : public GameSystem {
    static constexpr float kPlainDeathTime = 3;  // seconds

    // DeathGraphicTimer marks a body that is already staged, and passing over it keeps the death
    // from being announced again.
    Filter<With<Player, Character, Spawned, Die, DestroySelfRequest>,
           Without<DeathGraphicTimer, DestroyImmediateSelfRequest>>
        _fallen{*this};

    void Tick() override {
        for (Entity player : _fallen) {
            LeaveBody(player, kPlainDeathTime);
            FocusCameraFor(player);
            // SlowMo is optional: a player without it still gets the camera and the event.
            if (player.Has<SlowMo>()) Raise<SlowMoRequest>(player.Pack());
            Broadcast(KREvents::Game__PlayerDied);
        }
    }
};
KR_SYSTEM(PlayerDeathSystem);

/// Keeps a stray bullet from killing the winner.
class InvulnerabilityOnFinalWaveCompletedSystem final : public GameSystem {
    static constexpr float kDuration = 3;  // seconds

    Filter<With<Player, Character, Spawned, Init>, Vulnerable> _players{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__MissionWon)) Protect(_players, kDuration, Shield::Unseen);
    }
};
KR_SYSTEM(InvulnerabilityOnFinalWaveCompletedSystem);

/// Gives a revived squad the time to get away.
class InvulnerabilityOnRevivedSystem final : public GameSystem {
    static constexpr float kDuration = 8;  // seconds

    // Unlike the filter for a win, this one asks for neither Spawned nor Init, so revived
    // characters that don't have these marks yet are covered too.
    Filter<With<Player, Character>, Vulnerable> _players{*this};
    Filter<With<Comrade, Character>, Vulnerable> _comrades{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__PlayerRevived)) return;
        Protect(_players, kDuration, Shield::Shown);
        Protect(_comrades, kDuration, Shield::Shown);
    }
};
KR_SYSTEM(InvulnerabilityOnRevivedSystem);

/// Holds the waves and the squad while the game loop is paused. Enemies go on moving.
class ControlGlobalLevelLogicSystem final : public GameSystem {
    static constexpr float kSlowMoBan = 2;  // seconds

    Filter<With<TrackableWaveTimer>> _waveTimers{*this};
    Filter<With<Player, Character, Spawned>> _players{*this};
    Filter<With<Comrade, Character, Spawned>> _comrades{*this};

    void Tick() override {
        if (HasEventCallback(KREvents::Game__Pause)) {
            // The cancel request and the ban share one new entity. Game__Pause does no more than
            // this; locking the squad takes Game__PauseGameLoop.
            StartTimer<SlowMoIgnoreTimer>(GetWorld().Create(SlowMoCancelRequest{}), kSlowMoBan);
        }
        if (HasEventCallback(KREvents::Game__PauseGameLoop)) SetPaused(true);
        // Handled last, so if both events arrive in one frame, the game loop ends up running.
        if (HasEventCallback(KREvents::Game__ResumeGameLoop)) SetPaused(false);
    }

    void SetPaused(bool isPaused) const {
        // The flag is overwritten and pauses aren't counted: a single resume undoes any number of
        // them, and also frees a timer that was paused for another reason.
        for (Entity timer : _waveTimers) timer.Get<TrackableWaveTimer>().IsPaused = isPaused;
        for (Entity player : _players) SetLocked(player, isPaused);
        for (Entity comrade : _comrades) SetLocked(comrade, isPaused);
    }

    // GetOrAdd allows for a second pause without a resume. The target is dropped with the lock and
    // isn't restored afterwards, so the character needs a new one.
    static void SetLocked(Entity character, bool isLocked) {
        if (!isLocked) return character.Delete<Lock>();
        character.GetOrAdd<Lock>();
        character.Delete<AttackTarget>();
    }
};
KR_SYSTEM(ControlGlobalLevelLogicSystem);

}  // namespace game
