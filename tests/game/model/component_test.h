#pragma once

#include "engine/assets/type_registry.h"
#include "engine/scene/templates.h"
#include "game/game_test.h"
#include "korvane/ecs/entity_mapping_service.h"
#include "korvane/ecs/object_refs.h"

namespace game {

class ComponentTest : public GameTest {
protected:
    static Entity MappedEntity(const SceneObject& object) {
        return KREntityMappingService::GetEntity(object, GetWorld()).value();
    }

    /// A copy, as a pool makes one, of an object with a KREntity, these components and these children.
    /// No frame runs, so no system has seen it.
    static Entity Spawn(std::string_view components, std::string_view children = "") {
        SceneObject& copy = Instantiate(
            Build(fmt::format(R"({{"active": false, "components": {{"KREntity": {{}}, {}}}, "children": {{{}}}}})",
                              components, children)));
        copy.SetActive(true);
        Container().Inject(copy, true);
        return MappedEntity(copy);
    }
};

}  // namespace game
