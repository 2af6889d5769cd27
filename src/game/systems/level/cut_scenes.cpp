/*
 * Takes cut scenes from a request to the end of their after-phase, with the state kept as marks on
 * the cut scene's entity. A mission event adds ActivateTimelineRequest, with a delay timer if the
 * scene has to wait. Once no delay is left, the timeline plays under TimelinePlaying; when it
 * stops, its callback swaps that mark for AfterTimelineDelayTimer. Input and hidden objects follow
 * from these marks. WaitTimelineActivationSystem has to run after ActivateTimelineSystem, or it
 * would delete requests before they are played.
 */
#include <algorithm>

#include "engine/animation/timeline_player.h"
#include "game/ids/events.h"
#include "game/ids/tags.h"
#include "game/model/player/player.h"
#include "game/model/timelines/timelines.h"
#include "game/services/core/input_service.h"
#include "game/systems/game_system.h"
#include "game/systems/level/cut_scene_systems.h"

namespace game {
namespace {

using IdleCutScenes = Filter<With<PlayableDirectorRef>, Without<TimelinePlaying, ActivateTimelineRequest>>;

const KRTag& TagOf(Entity cutScene) { return cutScene.Get<PlayableDirectorRef>().TimelineTag; }

// The request sits on the cut scene and also names it as the target. Callers take cut scenes from
// IdleCutScenes, which leaves out those that are playing or already requested.
void RequestPlay(Entity cutScene) { cutScene.Add<ActivateTimelineRequest>().TargetPackedEntity = cutScene.Pack(); }

}  // namespace

/// Puts a cut scene away when its timeline stops, which happens between the steps of a frame.
class TimelinesDeactivateHandlerSystem final : public GameSystem {
    Filter<With<PlayableDirectorRef>, Without<Init>> _fresh{*this};
    Filter<With<PlayableDirectorRef>> _cutScenes{*this};

    void Tick() override {
        // Init records that the callback is attached. Without it every frame would subscribe
        // again, and one stop would call PutAway many times.
        for (Entity cutScene : _fresh) {
            TimelinePlayer& timeline = *cutScene.Get<PlayableDirectorRef>().PlayableDirector;
            timeline.Stopped.Subscribe(*this, &TimelinesDeactivateHandlerSystem::PutAway);
            cutScene.Add<Init>();
        }
    }

    // Called by the timeline and not from Tick. The callback only knows the player that stopped,
    // so the cut scene is found by comparing directors.
    void PutAway(TimelinePlayer& stopped) {
        for (Entity cutScene : _cutScenes) {
            const auto& director = cutScene.Get<PlayableDirectorRef>();
            if (director.PlayableDirector != Ref(stopped)) continue;
            cutScene.Delete<TimelinePlaying>();
            StartTimer<AfterTimelineDelayTimer>(cutScene, director.AfterTimelineDelay);
            // Unloading the level stops the timeline too.
            if (director.TimelineHolder) director.TimelineHolder->SetActive(false);
        }
    }
};
KR_SYSTEM(TimelinesDeactivateHandlerSystem);

class StartMissionForTimelineHandlerSystem final : public GameSystem {
    IdleCutScenes _idle{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__StartMission)) return;
        for (Entity cutScene : _idle) {
            if (TagOf(cutScene) == KRTags::Timelines__Start_Mission) RequestPlay(cutScene);
        }
    }
};
KR_SYSTEM(StartMissionForTimelineHandlerSystem);

/// After a win the camera goes ahead to where the squad leaves, and then the cut scene plays.
class CompleteFinalWaveForTimelineHandlerSystem final : public GameSystem {
    static constexpr float kPlayDelay = 2;   // seconds
    static constexpr float kFocusDelay = 1;  // seconds
    static constexpr float kFocusTime = 10;  // seconds

    IdleCutScenes _idle{*this};

    void Tick() override {
        if (!HasEventCallback(KREvents::Game__MissionWon)) return;
        for (Entity cutScene : _idle) {
            if (TagOf(cutScene) != KRTags::Timelines__Leave_Mission) continue;
            RequestPlay(cutScene);
            // The timer holds the request back from both ActivateTimelineSystem and
            // WaitTimelineActivationSystem, so it is neither played nor deleted during the delay.
            StartTimer<TimelineActivateDelayTimer>(cutScene, kPlayDelay);
            // The cut scene's own tag tells the camera where to go. The focus is due 1 second
            // after the win and the scene after 2, so the camera has about a second's lead; the 10
            // seconds of focus reach well into the scene.
            Broadcast(KREvents::Cameras__TutorialCameraFocusWithDelay, TagOf(cutScene), kFocusTime, kFocusDelay);
        }
    }
};
KR_SYSTEM(CompleteFinalWaveForTimelineHandlerSystem);

// Plays the requested cut scenes whose delay is over. The request stays on for
// WaitTimelineActivationSystem to delete; meanwhile TimelinePlaying keeps the cut scene out of
// _due, so that it isn't started twice.
class ActivateTimelineSystem final : public GameSystem {
    Filter<With<PlayableDirectorRef, ActivateTimelineRequest>, Without<TimelineActivateDelayTimer, TimelinePlaying>>
        _due{*this};

    void Tick() override {
        for (Entity cutScene : _due) {
            const auto& director = cutScene.Get<PlayableDirectorRef>();
            director.TimelineHolder->SetActive(true);
            director.PlayableDirector->Play();
            cutScene.GetOrAdd<TimelinePlaying>();
        }
    }
};
KR_SYSTEM(ActivateTimelineSystem);

/// The input is on whenever no cut scene plays, whoever switched it off, unless a LockInputTimer has charge of it.
class ToggleInputDuringTimelineSystem final : public GameSystem {
    Filter<With<PlayableDirectorRef, TimelinePlaying>> _playing{*this};
    Filter<With<LockInputTimer>> _locks{*this};
    KRInject<IInputService> _input{*this};

    void Tick() override {
        // The after-phase doesn't count as playing: the input returns as soon as the timeline
        // stops, while hidden objects wait for AfterTimelineDelayTimer to go.
        if (_locks.IsEmpty()) _input->SetActive(_playing.IsEmpty());
    }
};
KR_SYSTEM(ToggleInputDuringTimelineSystem);

/// Hides what a cut scene stands in for, until its after-phase is over.
class DeactivateObjectsDuringTimelineSystem final : public GameSystem {
    Filter<With<DisableObjectsDuringTimeline>> _groups{*this};
    Filter<With<PlayableDirectorRef>> _cutScenes{*this};

    void Tick() override {
        for (Entity entity : _groups) {
            auto& group = entity.Get<DisableObjectsDuringTimeline>();
            const bool hides = IsAnyRunning(group.TimelineTags);
            // Objects are switched only when the state changes. A group with two tags stays hidden
            // while either cut scene runs, and comes back when both are over.
            if (hides == group.Disabled) continue;
            group.Disabled = hides;
            for (const Ref<SceneObject>& object : group.Objects) {
                if (object) object->SetActive(!hides);
            }
        }
    }

    bool IsAnyRunning(const std::vector<KRTag>& tags) const {
        for (Entity cutScene : _cutScenes) {
            // PutAway exchanges these marks in one call, so the objects don't reappear for a
            // moment between the two phases.
            const bool runs = cutScene.Has<TimelinePlaying>() || cutScene.Has<AfterTimelineDelayTimer>();
            if (runs && std::ranges::find(tags, TagOf(cutScene)) != tags.end()) return true;
        }
        return false;
    }
};
KR_SYSTEM(DeactivateObjectsDuringTimelineSystem);

/// A request goes once it has had its chance to start the cut scene.
class WaitTimelineActivationSystem final : public GameSystem {
    Filter<With<PlayableDirectorRef, ActivateTimelineRequest>, Without<TimelineActivateDelayTimer>> _served{*this};

    void Tick() override {
        // This also drops a request made for a cut scene that is already playing, which would
        // otherwise start it again after its end.
        for (Entity cutScene : _served) cutScene.Delete<ActivateTimelineRequest>();
    }
};
KR_SYSTEM(WaitTimelineActivationSystem);

}  // namespace game
