#pragma once

#include <functional>

#include "engine/assets/asset.h"
#include "engine/assets/identifier_catalog.h"
#include "korvane/core/context_root.h"
#include "korvane/ecs/authoring.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/system_group.h"
#include "korvane/korvane_types.h"
#include "support/engine_test.h"

namespace korvane {

/// A test with the framework's types registered. `Start` wakes a small root that has one world and three groups.
class KorvaneTest : public test::EngineTest {
protected:
    using Bindings = std::function<void(IKRContainer&)>;

    struct Root final : KRContextRoot {
        explicit Root(Bindings bind) : bind(std::move(bind)) {}

        Bindings bind;
        std::optional<KRSystemGroup> fixed, update, late;  ///< Fill them before the first frame.

        void PreInit() override {}
        void Setup(IKRContainer& container) override;
        void Init(IKRContainer& container) override;
        void OnFixedStep() override { fixed->Run(); }
        void OnUpdate() override { update->Run(); }
        void OnLateUpdate() override { late->Run(); }
    };

    KorvaneTest() { RegisterKorvaneTypes(TypeRegistry::Get()); }

    /// `bind` adds the test's own databases and services, after the worlds.
    Root& Start(Bindings bind = [](IKRContainer&) {});

    /// Loads a database from JSON with its "type", and lets content name the identifiers that it defines.
    static std::shared_ptr<KRDatabase> Database(std::string_view json);
    static std::shared_ptr<KRDatabase> Database(std::shared_ptr<KRDatabase> database);

    static IKRContainer& Container() { return KRContextRoot::Container(); }
    static World& GetWorld() { return *Container().Require<IKRWorldsService>().Default(); }
    static std::optional<Entity> EntityOf(const SceneObject& object) {
        return KREntityMappingService::GetEntity(object, GetWorld());
    }
};

}  // namespace korvane
