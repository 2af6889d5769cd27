/*
 * Lets a graph broadcast an event or react to one by way of the events service. Both tasks use the
 * form without a payload, so the service's signature check rejects them while the event has
 * listeners that take arguments.
 */
#include "engine/assets/type_registry.h"
#include "korvane/events/events_service.h"
#include "korvane/graph_tasks/graph_task.h"
#include "korvane/graph_tasks/task_types.h"

namespace korvane {
namespace {

/// Both tasks are for events without a payload.
template <class Base>
class EventTask : public Base {
protected:
    Parameter<KREvent> Event;
    KR_FIELDS(Required(Event));

    KRInject<IKREventsService> _events{*this};
};

class BroadcastEventActionTask final : public EventTask<KRActionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Broadcast</color> <color=yellow>{0}</color> Event", Event);
    }

    // Broadcasts are synchronous, so the listeners have run by the time the action ends.
    void OnExecute() override {
        _events->Broadcast(Event.Get());
        EndAction();
    }
};

/// Listens to the event that its parameter held at its first use.
class EventReceivedConditionTask final : public EventTask<KRConditionTask> {
    std::string DisplayText() const override {
        return fmt::format("<color=green>Received </color><color=yellow>{0}</color> Event", Event);
    }

    // The lambda takes no parameters, which is what selects the empty payload form.
    void Init() override {
        _events->AddListener(Event.Get(), *this, [this] { ReportOnce(); });
    }
};

}  // namespace

void RegisterEventTasks(TypeRegistry& types) { types.Add<BroadcastEventActionTask, EventReceivedConditionTask>(); }

}  // namespace korvane
