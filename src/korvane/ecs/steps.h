#pragma once

#include "korvane/ecs/system.h"

namespace korvane {

// The game has over a hundred of these steps, so they take their component as a value and are compiled once.

/// Ends every component of one kind at its place in the frame.
class DelHereSystem final : public KRECSSystem {
public:
    /// `carriers` is the filter of that kind alone.
    explicit DelHereSystem(Composition& carriers) : _kind(carriers.with.front()), _carriers(*this, carriers) {}

private:
    std::string Name() const override;
    bool OnlyWalksItsFilters() const override { return true; }
    void Tick() override;

    ComponentType _kind;
    SystemFilter _carriers;
};

/// Counts every timer of one kind down, and deletes it when it has run out.
class TimerHereSystem : public KRECSSystem {
public:
    using TimerOf = float& (*)(Entity carrier);

    TimerHereSystem(Composition& carriers, TimerOf timerOf)
        : _kind(carriers.with.front()), _timerOf(timerOf), _carriers(*this, carriers) {}

protected:
    ComponentType _kind;

private:
    virtual void OnRunOut(Entity) {}
    std::string Name() const override;
    bool OnlyWalksItsFilters() const final { return true; }
    void Tick() final;

    TimerOf _timerOf;
    SystemFilter _carriers;
};

/// A timer step that gives the entity another component just before its timer goes.
class TimerHereCallbackSystem final : public TimerHereSystem {
public:
    TimerHereCallbackSystem(Composition& carriers, TimerOf timerOf, ComponentType callback)
        : TimerHereSystem(carriers, timerOf), _callback(callback) {}

private:
    void OnRunOut(Entity carrier) override { carrier.AddDefault(_callback); }
    std::string Name() const override;

    ComponentType _callback;
};

}  // namespace korvane
