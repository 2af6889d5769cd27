#pragma once

#include <memory>

#include "engine/core/ref.h"
#include "engine/ecs/world.h"
#include "korvane/core/service.h"
#include "korvane/ecs/worlds_database.h"

namespace korvane {

/// Each lookup gives an empty Ref when it finds nothing.
class IKRWorldsService : public IKRService {
public:
    virtual Ref<World> Default() const = 0;
    virtual Ref<World> GetWorld(const KREcsWorld& world) const = 0;
    virtual Ref<World> GetWorldByGuid(const std::string& guid) const = 0;
    virtual Ref<World> GetWorldByName(const std::string& name) const = 0;
    virtual std::vector<Ref<World>> GetWorlds() const = 0;
    virtual std::vector<std::string> GetWorldsName() const = 0;

    /// A world that was filed under the same identifier or name is replaced there, but lives on.
    virtual World& CreateWorld(const KREcsWorld& world, bool started) = 0;
    /// Ignores an identifier named "None", and one that is not filed.
    virtual void DestroyWorld(const KREcsWorld& world) = 0;
};

class KRWorldsService final : public IKRWorldsService {
public:
    Ref<World> Default() const override { return _default; }
    Ref<World> GetWorld(const KREcsWorld& world) const override { return _ecsWorlds.GetOr(world, {}); }
    Ref<World> GetWorldByGuid(const std::string& guid) const override { return GetWorld({guid, ""}); }
    Ref<World> GetWorldByName(const std::string& name) const override { return _nameToEcsWorld.GetOr(name, {}); }
    std::vector<Ref<World>> GetWorlds() const override;
    std::vector<std::string> GetWorldsName() const override { return _nameToEcsWorld.Keys(); }

    World& CreateWorld(const KREcsWorld& world, bool started) override;
    void DestroyWorld(const KREcsWorld& world) override;

private:
    void Init() override;

    KRInject<KREcsWorldsDatabase> _database{*this};
    std::vector<std::unique_ptr<World>> _owned;
    OrderedMap<KREcsWorld, Ref<World>> _ecsWorlds;
    OrderedMap<KREcsWorld, bool> _ecsWorldsStates;
    OrderedMap<std::string, Ref<World>> _nameToEcsWorld;
    Ref<World> _default;
};

}  // namespace korvane
