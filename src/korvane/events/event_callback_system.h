#pragma once

#include <vector>

#include "korvane/ecs/system.h"
#include "korvane/events/event_callback.h"
#include "korvane/events/events_service.h"

namespace korvane {

/// Turns each broadcast of one event since its last pass into an entity, for the systems that come after it.
template <class... Payload>
class EventHereCallbackSystem final : public KRECSSystem {
public:
    explicit EventHereCallbackSystem(const KREvent& krEvent) : _krEvent(krEvent) {}

    std::string Name() const override { return fmt::format("EventCallbackHere({})", _krEvent); }

private:
    void Setup() override { _eventsService->AddListener(_krEvent, *this, &EventHereCallbackSystem::OnEventCallback); }

    void Tick() override {
        for (auto& callback : _eventToCallbackQueue) GetWorld().Create(std::move(callback));
        _eventToCallbackQueue.clear();
    }

    void OnEventCallback(const KREvent& krEvent, const Payload&... payload) {
        _eventToCallbackQueue.push_back({{krEvent}, payload...});
    }

    KRInject<IKREventsService> _eventsService{*this};
    std::vector<KREventCallback<Payload...>> _eventToCallbackQueue;
    KREvent _krEvent;
};

using KREventHereCallbackSystem = EventHereCallbackSystem<>;

}  // namespace korvane
