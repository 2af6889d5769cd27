#pragma once

#include "game/model/model_types.h"
#include "game/ids/register_identifiers.h"
#include "korvane/ecs/object_refs.h"
#include "korvane/korvane_test.h"

namespace game {

/// A test in which content can name every identifier and place every component.
class ComponentTest : public KorvaneTest {
protected:
    ComponentTest() {
        RegisterIdentifiers(IdentifierCatalog::Get());
        RegisterModelTypes(TypeRegistry::Get());
        Start();
    }

    /// A copy, as a pool makes one, of an object with a KREntity, these components and these children.
    Entity Spawn(std::string_view components, std::string_view children = "") {
        constexpr const char* kTree = R"({{"active": false, "components": {{"KREntity": {{}}, {}}}, "children": {{{}}}}})";
        SceneObject& copy = Instantiate(Build(fmt::format(kTree, components, children)));
        copy.SetActive(true);
        RunFrames();
        return EntityOf(copy).value();
    }
};

}  // namespace game
