#pragma once

#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/module.h"
#include "engine/core/ref.h"

namespace engine {

class ClipDriver;
class Rig;
class SceneObject;

/// Steps the running animators, clip players, timelines and rigs, in the order in which they came to run.
class Animation : public Module<Animation> {
public:
    Animation();

    /// Animators and clip players; timelines; rigs; events; the ends of timelines.
    void Step();

    void Add(ClipDriver& driver);
    void Add(Rig& rig);
    /// The event is dropped when its sender has stopped running by its turn.
    void Queue(ClipDriver& sender, SceneObject& hearer, const Clip::Event& event);

private:
    struct QueuedEvent {
        Ref<ClipDriver> sender;
        Ref<SceneObject> hearer;
        const Clip::Event* event;
    };

    template <class T, class Visit>
    static void ForEachRunning(std::vector<Ref<T>>& list, Visit visit);
    static void Deliver(QueuedEvent queued);

    std::vector<Ref<ClipDriver>> _drivers;
    std::vector<Ref<ClipDriver>> _lastDrivers;
    std::vector<Ref<Rig>> _rigs;
    std::vector<QueuedEvent> _events;
};

}  // namespace engine
