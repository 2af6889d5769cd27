#pragma once

#include <memory>

#include "engine/core/time.h"
#include "engine/ecs/system.h"
#include "korvane/core/injectable.h"
#include "korvane/ecs/marks.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/events/event_callback.h"

/// Names a system in its feature's header, which is all that the frame order needs of it.
#define KR_DECLARE_SYSTEM(Name) \
    class Name;                 \
    std::unique_ptr<::engine::System> MakeSystem(Name*)

/// Follows the system's class in its source file.
#define KR_SYSTEM(Name)                                                                      \
    std::unique_ptr<::engine::System> MakeSystem(Name*) { return std::make_unique<Name>(); } \
    static_assert(std::is_base_of_v<::korvane::KRECSSystem, Name>)

namespace korvane {

/// The base of every gameplay system: filters and KRInject services as members, and a Tick.
class KRECSSystem : public System, public IKRInjectable {
protected:
    /// Once, after the injection; for the few systems that subscribe to something.
    virtual void Setup() {}
    /// Once in every pass of its group.
    virtual void Tick() {}

    /// The live entity that stands for an object.
    std::optional<Entity> EntityOf(const SceneObject& object) const;

    /// Raises a request on an entity of its own, and returns it to be filled in.
    template <std::derived_from<IKREcsRequest> Request>
    Request& Raise(PackedEntity target = {}) const {
        Request& request = GetWorld().NewEntity().Add<Request>();
        request.TargetPackedEntity = target;
        return request;
    }

    /// Whether an EventCallbackHere step earlier in this pass has brought the event.
    template <class T = KREventCallback<>>
    bool HasEventCallback(const KREvent& krEvent) const {
        return korvane::HasEventCallback<T>(GetWorld(), krEvent);
    }

    /// Every broadcast of the event that this pass has brought, in order.
    template <class... Payload>
    std::vector<KREventCallback<Payload...>> EventCallbacks(const KREvent& krEvent) const {
        using T = KREventCallback<Payload...>;
        std::vector<PackedEntity> carriers;
        korvane::HasEventCallback<T>(GetWorld(), krEvent, carriers);
        std::vector<T> callbacks;
        callbacks.reserve(carriers.size());
        for (const PackedEntity carrier : carriers) callbacks.push_back(Unpack(carrier)->template Get<T>());
        return callbacks;
    }

private:
    void OnInit(SystemGroup& systems) final;
    void OnRun(SystemGroup&) final { Tick(); }
};

/// Takes the frame's scaled time off a countdown, and tells whether it has run out. What is no number has.
inline bool CountDown(float& secondsLeft) { return !((secondsLeft -= Time::Delta()) > 0); }

/// Starts a timer, or starts it again.
template <std::derived_from<IKREcsTimer> Timer>
void StartTimer(Entity entity, float seconds) {
    entity.GetOrAdd<Timer>().Timer = seconds;
}

}  // namespace korvane
