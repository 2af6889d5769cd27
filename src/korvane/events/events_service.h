#pragma once

#include "engine/core/error.h"
#include "engine/core/ordered_map.h"
#include "korvane/core/service.h"
#include "korvane/events/listener_form.h"

namespace korvane {

class KRListenerException final : public Error {
public:
    using Error::Error;
};

class KRBroadcastException final : public Error {
public:
    using Error::Error;
};

/// Synchronous broadcasts, with the order and the snapshot of a Signal. While an event has listeners they fix its
/// payload types exactly, and any other use of it throws. An event that is not set is ignored.
///
///     _events->AddListener(kItemChanged, *this, &Hud::ShowCount);           // void ShowCount(KREvent, int, int)
///     _events->AddListener<int, int>(kItemChanged, *this, [this] { ... });  // it need not take the arguments
///     _events->Broadcast(kItemChanged, 1, 3);
class IKREventsService : public IKRService {
public:
    /// `handler` is a member function of the owner or any callable, and ends with the owner.
    template <class... Payload, std::derived_from<Object> Owner, class Listener>
    void AddListener(const KREvent& krEvent, Owner& owner, Listener handler) {
        using Listeners = KREventSignalFor<Listener, Payload...>;
        const KRListenerForm* form = listener_traits::IsEmpty(handler) ? nullptr : &Listeners::kForm;
        if (SignalBase* listeners = onListenerAdding(krEvent, form)) {
            static_cast<Listeners*>(listeners)->Subscribe(owner, std::move(handler));
        }
    }

    /// Removes the last listener that calls this member function of the owner. To end a lambda early, give it a Scope.
    template <class... Payload, class Method>
    requires std::is_member_function_pointer_v<Method>
    void RemoveListener(const KREvent& krEvent, const Object& owner, Method handler) {
        using Listeners = KREventSignalFor<Method, Payload...>;
        if (SignalBase* listeners = onListenerRemoving(krEvent, Listeners::kForm)) {
            static_cast<Listeners*>(listeners)->Unsubscribe(owner, handler);
        }
    }

    template <class... Payload>
    void Broadcast(KREvent krEvent, Payload... payload) const {
        using Listeners = KREventSignal<Payload...>;
        if (const SignalBase* listeners = onBroadcasting(krEvent, Listeners::kForm)) {
            static_cast<const Listeners*>(listeners)->Raise(krEvent, payload...);
        }
    }

private:
    // Each checks the form, and gives the event's signal of that form, or null when there is nothing to do.

    /// An empty listener has no form.
    virtual SignalBase* onListenerAdding(const KREvent& krEvent, const KRListenerForm* form) = 0;
    virtual SignalBase* onListenerRemoving(const KREvent& krEvent, const KRListenerForm& form) = 0;
    virtual const SignalBase* onBroadcasting(const KREvent& krEvent, const KRListenerForm& form) const = 0;
};

class KREventsService final : public IKREventsService {
public:
    /// Through KRDebug.
    void PrintEventTable() const;

private:
    /// Both are null when all that the event has been given is an empty listener.
    struct Entry {
        const KRListenerForm* form = nullptr;
        std::shared_ptr<SignalBase> listeners;

        /// Its listeners were removed or have ended with their owners, so it counts as no entry.
        bool IsSpent() const { return listeners && !listeners->HasListeners(); }
    };

    SignalBase* onListenerAdding(const KREvent& krEvent, const KRListenerForm* form) override;
    SignalBase* onListenerRemoving(const KREvent& krEvent, const KRListenerForm& form) override;
    const SignalBase* onBroadcasting(const KREvent& krEvent, const KRListenerForm& form) const override;

    const Entry* Find(const KREvent& krEvent) const;
    static KRBroadcastException createBroadcastSignatureException(const KREvent& krEvent);

    OrderedMap<KREvent, Entry> _eventTable;
};

}  // namespace korvane
