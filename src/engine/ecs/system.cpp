/*
 * Takes a group's systems from being added to being destroyed. Init binds them all to the world,
 * calls their OnInit and packs those that got through it into a flat table of steps, which Run
 * walks forwards and Destroy backwards. The phase guards the order of calls: systems are added
 * only before Init, and a callback cannot start Run or Destroy on its own group. What a callback
 * throws is reported under its system's name, and the next system has its turn.
 */
#include "engine/ecs/system.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/type_name.h"
#include "engine/ecs/match_list.h"

namespace engine {
namespace {

/// As Guarded, but the name is asked for only when it is needed.
template <class Call>
bool GuardedSystem(System& system, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        ReportException(system.Name(), std::current_exception());
        return false;
    }
}

}  // namespace

// Out of line, so that the hundreds of derived classes do not each compile them.
System::System() = default;
System::~System() = default;

// Takes the dynamic type, so a derived class is named without an override.
std::string System::Name() const { return TypeName(typeid(*this)); }

bool System::HasUnreachedFilter() const { return !std::ranges::all_of(_filters, &EntitySet::EverHeldAny); }

World& System::GetWorld() const {
    if (!_world) Fail("{} has no world before its group is initialised", Name());
    return *_world;
}

std::optional<Entity> System::Unpack(PackedEntity packed) const { return GetWorld().Unpack(packed); }

void System::Bind(World& world) {
    _world = &world;
    for (SystemFilter* filter : _filters) filter->Bind(world);
}

SystemGroup& SystemGroup::Add(std::unique_ptr<System> system) {
    if (_phase != Phase::Filling) Fail("{} was added to a group that is already initialised", system->Name());
    _systems.push_back(std::move(system));
    return *this;
}

void SystemGroup::Init() {
    if (_phase != Phase::Filling) Fail("A system group was initialised twice");
    _phase = Phase::InCall;
    // All are bound before the first OnInit, so that one system's OnInit may use another that
    // comes later in the group.
    for (const auto& system : _systems) system->Bind(_world);
    for (const auto& system : _systems) {
        // A system that fails here gets no step, so neither OnRun nor OnDestroy reaches it, though
        // the group owns it until Destroy.
        if (!GuardedSystem(*system, [&] { system->OnInit(*this); })) continue;
        const bool mayBeIdle = system->OnlyWalksItsFilters();
        const auto firstList = static_cast<std::uint32_t>(_stepLists.size());
        if (mayBeIdle) {
            for (const SystemFilter* filter : system->_filters) _stepLists.push_back(&filter->List());
        }
        // The step keeps an index and a count because the list vector may still move as it grows.
        // If two such systems have two filters and one, their steps hold 0 and 2, then 2 and 1.
        _steps.push_back(
            {system.get(), firstList, static_cast<std::uint32_t>(_stepLists.size()) - firstList, mayBeIdle});
    }
    _phase = Phase::Ready;
}

void SystemGroup::Run() {
    if (_phase != Phase::Ready) Fail("A system group was run before it was initialised, or by one of its systems");
    _phase = Phase::InCall;
    for (const Step& step : _steps) {
        if (!IsIdle(step)) GuardedSystem(*step.system, [&] { step.system->OnRun(*this); });
    }
    _phase = Phase::Ready;
}

void SystemGroup::Destroy() {
    if (_phase == Phase::InCall) Fail("A system group was destroyed by one of its systems");
    _phase = Phase::InCall;
    // Every step is told before any system is destroyed, so an OnDestroy can still reach the other
    // systems.
    for (; !_steps.empty(); _steps.pop_back()) {
        System& system = *_steps.back().system;
        GuardedSystem(system, [&] { system.OnDestroy(*this); });
    }
    _stepLists.clear();
    while (!_systems.empty()) _systems.pop_back();
    _phase = Phase::Ready;
}

/// Read at the step itself, since the systems before it in the pass may have given its filters members.
bool SystemGroup::IsIdle(const Step& step) const {
    if (!step.mayBeIdle) return false;
    const std::span lists(_stepLists.data() + step.firstList, step.listCount);
    // This also holds for no lists at all, so a system that claims only to walk its filters but
    // has none is never run.
    return std::ranges::all_of(lists, [](const MatchList* list) { return list->Members().empty(); });
}

void SystemGroup::FailNoShared(const std::type_info& type) { Fail("The system group shares no {}", TypeName(type)); }

}  // namespace engine
