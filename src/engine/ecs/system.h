#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/ecs/filter.h"
#include "engine/ecs/world.h"

namespace engine {

class SystemGroup;

/// One step of a frame: a few filters and what is done with their entities.
class System : public Object {
public:
    System();
    ~System() override;

    /// What the step is called in errors and listings; by default the name of its class.
    virtual std::string Name() const;

    /// Whether one of its filters has never held an entity, which suggests code that has never run.
    bool HasUnreachedFilter() const;

    /// Throws until the system's group is initialised.
    World& GetWorld() const;
    std::optional<Entity> Unpack(PackedEntity packed) const;

protected:
    /// A system whose OnInit throws is reported and never run, since it may be only half set up.
    virtual void OnInit(SystemGroup&) {}
    virtual void OnRun(SystemGroup&) {}
    virtual void OnDestroy(SystemGroup&) {}
    /// True for a system whose run does nothing but walk its filters: a pass then passes over it while they are all
    /// empty, without a call. Asked once, when its group is initialised.
    virtual bool OnlyWalksItsFilters() const { return false; }

private:
    friend class SystemFilter;
    friend class SystemGroup;

    void Bind(World& world);

    World* _world = nullptr;
    std::vector<SystemFilter*> _filters;
};

/// Systems that run one after another on one world. Add them all, Init once, Run every pass, Destroy at the end.
/// An exception ends only the call of the system that threw it, and is logged under that system's name.
class SystemGroup {
public:
    /// `shared` is whatever the systems should be able to reach, such as a container of services.
    explicit SystemGroup(World& world, Object* shared = nullptr) : _world(world), _shared(shared) {}
    SystemGroup(const SystemGroup&) = delete;

    SystemGroup& Add(std::unique_ptr<System> system);

    void Init();
    void Run();
    /// Tells the systems, last to first, and then destroys them. The group stays empty.
    void Destroy();

    World& GetWorld() const { return _world; }
    std::span<const std::unique_ptr<System>> Systems() const { return _systems; }

    /// Throws when the shared object is missing or is not a `T`.
    template <class T>
    T& Shared() const {
        T* shared = dynamic_cast<T*>(_shared.Get());
        if (!shared) FailNoShared(typeid(T));
        return *shared;
    }

private:
    enum class Phase { Filling, Ready, InCall };

    [[noreturn]] static void FailNoShared(const std::type_info& type);

    World& _world;
    Ref<Object> _shared;
    Phase _phase = Phase::Filling;
    std::vector<std::unique_ptr<System>> _systems;
    /// The systems that were initialised, in one block for the passes to run through.
    struct Step {
        System* system;
        std::uint32_t firstList;  ///< In `_stepLists`: the lists of a system that only walks its filters.
        std::uint32_t listCount;
        bool mayBeIdle;
    };

    bool IsIdle(const Step& step) const;

    std::vector<Step> _steps;
    std::vector<const MatchList*> _stepLists;
};

}  // namespace engine
