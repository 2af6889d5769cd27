// The budget of Korvane/Broadcast is 100 ns and no allocation.

#include <benchmark/benchmark.h>

#include "allocations.h"
#include "korvane/events/events_service.h"

namespace {

using namespace korvane;

constexpr int kOtherEvents = 100;

struct Listener final : Object {
    int total = 0;

    void OnChanged(KREvent, int count, int) { total += count; }
};

void Broadcast(benchmark::State& state) {
    KREventsService service;
    IKREventsService* events = &service;
    Listener listeners[3];
    // Registrations under other names, "0" to "99", fill the service, so that the measured event
    // has to be found among them.
    for (int i = 0; i < kOtherEvents; ++i) events->AddListener({std::to_string(i), "Other"}, listeners[0], [] {});
    const KREvent changed("changed", "Game/Changed");
    for (Listener& listener : listeners) events->AddListener(changed, listener, &Listener::OnChanged);

    // Starts after the registrations, so that their allocations are not counted.
    const bench::AllocationCounter allocations(state);
    for (auto _ : state) {
        // Makes the compiler treat the pointer as used elsewhere, so it cannot simplify the call
        // from what it knows of the local service.
        benchmark::DoNotOptimize(events);
        events->Broadcast(changed, 1, 3);
    }
}
BENCHMARK(Broadcast)->Name("Korvane/Broadcast");

}  // namespace
