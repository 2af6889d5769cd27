#pragma once

#include <vector>

#include "game/model/engine_classes.h"
#include "korvane/ecs/marks.h"
#include "korvane/tags/tag.h"

namespace game {

/// A cut scene.
struct PlayableDirectorRef {
    KRTag TimelineTag;
    Ref<TimelinePlayer> PlayableDirector;
    Ref<SceneObject> TimelineHolder;  ///< Holds all that the cut scene shows.
    float AfterTimelineDelay = 0;     ///< Seconds.
    KR_FIELDS(TimelineTag, PlayableDirector, TimelineHolder, AfterTimelineDelay);
};

/// A slot of a cut scene, for a figure of the squad.
struct TimelineObject {
    int id = 0;
    KR_FIELDS(id);
};

struct DisableObjectsDuringTimeline {
    std::vector<KRTag> TimelineTags;
    bool Disabled = false;
    std::vector<Ref<SceneObject>> Objects;
    KR_FIELDS(TimelineTags, Disabled, Objects);
};

/// Plays the target once its delay is over.
struct ActivateTimelineRequest : IKREcsRequest {};

struct StartTimelineRequest : IKREcsRequest {};
struct StopTimelineRequest : IKREcsRequest {};
struct TimelineActivateDelayTimer : IKREcsTimer {};
struct TimelinePlaying {};
struct AfterTimelineDelayTimer : IKREcsTimer {};

}  // namespace game
