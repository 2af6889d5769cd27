/*
 * Keeps one table entry per event, with the form that its first listener fixed and the signal that
 * carries its listeners. The templates in the header call the three hooks here, which compare
 * forms by address and return the signal; the templates then cast it to its concrete type to
 * subscribe, unsubscribe or raise. That cast is unchecked, so a hook must not return a signal
 * whose form differs from the caller's.
 */
#include "korvane/events/events_service.h"

#include "engine/core/type_name.h"
#include "korvane/core/debug.h"

namespace korvane {
namespace {

std::string NameByArity(const KRListenerForm& form) {
    return form.arity == 0 ? "KRCallback" : fmt::format("KRCallback`{}", form.arity);
}

// Forms of equal arity but different types still throw, though the message prints the same name
// for both, as for one int against one float.
void RequireSameForm(const KREvent& krEvent, const KRListenerForm& current, const KRListenerForm& given,
                     std::string_view verb, std::string_view participle) {
    if (&current == &given) return;
    throw KRListenerException(
        fmt::format("Attempting to {} listener with inconsistent signature for event type {}. "
                    "Current listeners have type {} and listener being {} has type {}",
                    verb, krEvent, NameByArity(current), participle, NameByArity(given)));
}

}  // namespace

SignalBase* KREventsService::onListenerAdding(const KREvent& krEvent, const KRListenerForm* form) {
    if (!krEvent.IsSet()) return nullptr;
    Entry& entry = _eventTable[krEvent];
    // Has to come before the forms are compared: an event whose int listeners have all gone can
    // then take a listener without a payload.
    if (entry.IsSpent()) entry = {};
    // On a new or spent entry this leaves a null form behind, which makes a broadcast or a removal
    // throw until a real listener fills it.
    if (!form) return nullptr;
    if (!entry.form) entry = {form, form->makeSignal()};
    RequireSameForm(krEvent, *entry.form, *form, "add", "added");
    return entry.listeners.get();
}

SignalBase* KREventsService::onListenerRemoving(const KREvent& krEvent, const KRListenerForm& form) {
    const Entry* entry = Find(krEvent);
    if (!entry) return nullptr;
    if (!entry->form) {
        throw KRListenerException(fmt::format(
            "Attempting to remove listener with for event type \"{}\" but current listener is null.", krEvent));
    }
    RequireSameForm(krEvent, *entry->form, form, "remove", "removed");
    return entry->listeners.get();
}

const SignalBase* KREventsService::onBroadcasting(const KREvent& krEvent, const KRListenerForm& form) const {
    const Entry* entry = Find(krEvent);
    if (!entry) return nullptr;
    if (entry->form != &form) throw createBroadcastSignatureException(krEvent);
    return entry->listeners.get();
}

const KREventsService::Entry* KREventsService::Find(const KREvent& krEvent) const {
    const Entry* entry = _eventTable.Find(krEvent);
    return entry && !entry->IsSpent() ? entry : nullptr;
}

KRBroadcastException KREventsService::createBroadcastSignatureException(const KREvent& krEvent) {
    return KRBroadcastException(fmt::format(
        "Broadcasting message \"{}\" but listeners have a different signature than the broadcaster.", krEvent));
}

void KREventsService::PrintEventTable() const {
    KRDebug::Log("\t\t\t=== MESSENGER PrintEventTable ===");
    for (const auto& [krEvent, entry] : _eventTable) {
        if (entry.IsSpent()) continue;
        KRDebug::Log(fmt::format("\t\t\t{}\t\t{}", krEvent, entry.form ? TypeName(*entry.form->type) : ""));
    }
    KRDebug::Log("\n");
}

}  // namespace korvane
