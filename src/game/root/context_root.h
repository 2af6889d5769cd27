#pragma once

#include <optional>
#include <vector>

#include "engine/assets/asset.h"
#include "game/ids/namespace.h"
#include "korvane/core/context_root.h"
#include "korvane/core/database.h"
#include "korvane/ecs/ecs_world.h"
#include "korvane/ecs/system_group.h"

namespace game {

/// Where the game is put together: it binds the databases and services, and runs the three groups of systems.
class ContextRoot final : public KRContextRoot {
public:
    /// From its first run on. Before it, the next three throw.
    bool HasGroups() const { return _late.has_value(); }
    const KRSystemGroup& FixedGroup() const { return _fixed.value(); }
    const KRSystemGroup& UpdateGroup() const { return _update.value(); }
    const KRSystemGroup& LateGroup() const { return _late.value(); }

private:
    using Group = std::optional<KRSystemGroup>;

    struct DatabaseFile {
        std::shared_ptr<KRDatabase> database;
        void ReadJson(const Json& key, Reader&) {
            database = Assets::Get().Load<KRDatabase>(key.AsString());
            database->SetSource(key.AsString());
        }
    };

    void PreInit() override;
    void Setup(IKRContainer& container) override;
    void Init(IKRContainer& container) override;

    void OnFixedStep() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

    void Build(Group& group, void (*fill)(KRSystemGroup&));

    std::vector<DatabaseFile> _databases;
    KREcsWorld _defaultWorld;
    KR_FIELDS(_databases, Required(_defaultWorld));

    Group _fixed;
    Group _update;
    Group _late;
};

}  // namespace game
