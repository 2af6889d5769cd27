/*
 * Steps the clip drivers and rigs that are running, then delivers the events queued meanwhile. A
 * driver or rig is added when it starts to run and dropped by the next pass over its list that
 * finds it stopped or gone. Its _isListed flag keeps it from being listed twice.
 */
#include "engine/animation/animation.h"

#include <utility>

#include "engine/animation/animation_event.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/animation/rig.h"
#include "engine/animation/timeline_player.h"
#include "engine/assets/type_registry.h"
#include "engine/core/time.h"

namespace engine {

Animation::Animation() {
    TypeRegistry::Get().Add<Animator, ClipPlayer, TimelinePlayer>();
    TypeRegistry::Get().Add<Rig, AimConstraint, RotationConstraint, TwoBoneConstraint>();
}

void ClipDriver::OnEnable() { Animation::Get().Add(*this); }

void Animation::Add(ClipDriver& driver) {
    if (!std::exchange(driver._isListed, true)) (driver.GoesLast() ? _lastDrivers : _drivers).emplace_back(driver);
}

void Animation::Add(Rig& rig) {
    if (!std::exchange(rig._isListed, true)) _rigs.emplace_back(rig);
}

// Only a pointer to the event is kept, so the clip that owns it must live until Step has delivered
// it.
void Animation::Queue(ClipDriver& sender, SceneObject& hearer, const Clip::Event& event) {
    _events.push_back({sender, hearer, &event});
}

template <class T, class Visit>
void Animation::ForEachRunning(std::vector<Ref<T>>& list, Visit visit) {
    // The single = is an assignment: a stopped item is dropped with its flag cleared, so that Add
    // takes it again later.
    std::erase_if(list, [](Ref<T> item) { return !item || !(item->_isListed = item->IsRunning()); });
    for (std::size_t i = 0; i < list.size(); ++i) {  // A clip may activate an object that has a clip of its own.
        // Checked again here, because an earlier visit may have stopped or destroyed this item
        // since the list was cleaned.
        T* item = list[i].Get();
        if (item && item->IsRunning()) Guarded(typeid(*item), [&] { visit(*item); });
    }
}

void Animation::Step() {
    const auto step = [](ClipDriver& driver) { driver.Step(driver._unscaled ? Time::UnscaledDelta() : Time::Delta()); };
    // Rigs turn back before the drivers step and apply after them. A rig added while the drivers
    // step is applied in the same frame.
    ForEachRunning(_rigs, [](Rig& rig) { rig.TurnBack(); });
    ForEachRunning(_drivers, step);
    ForEachRunning(_lastDrivers, step);
    ForEachRunning(_rigs, [](Rig& rig) { rig.Apply(); });
    for (std::size_t i = 0; i < _events.size(); ++i) Deliver(_events[i]);  // A hearer may start a timeline.
    _events.clear();
    ForEachRunning(_lastDrivers, [](ClipDriver& driver) { driver.AfterEvents(); });
}

// Taken by value: a hearer may cause more events to be queued, and the growing list would move the
// one in hand.
void Animation::Deliver(QueuedEvent queued) {
    if (!queued.sender || !queued.sender->IsRunning() || !queued.hearer) return;
    for (const Ref<IAnimationEventReceiver> receiver : queued.hearer->GetComponents<IAnimationEventReceiver>()) {
        IAnimationEventReceiver& hearer = *receiver;
        Guarded(typeid(hearer), [&] { hearer.OnAnimationEvent(queued.event->method, queued.event->text); });
    }
}

}  // namespace engine
