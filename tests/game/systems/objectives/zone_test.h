#pragma once

#include "game/systems/mission_test.h"
#include "korvane/ecs/entity_mapping_service.h"

namespace game {

/// An empty yard, for one of the real zones and figures that the test moves by hand.
class ZoneTest : public MissionTest {
protected:
    static constexpr Vec3 kOutside{40, 0, 40};

    ZoneTest() { LoadYard(); }

    /// A template of "templates/zones" at the origin. `changes` are components that override its own.
    Entity PlaceZone(std::string_view name, std::string_view changes = {}) {
        const auto json = R"({{"extends": "templates/zones/{}", "components": {{{}}}}})";
        return EntityOf(PlaceObject(fmt::format(fmt::runtime(json), name, changes)));
    }

    /// As little of a character as zones need. It starts outside.
    Entity PlaceVisitor(std::string_view tag = "Player/Player") {
        const auto json = R"({{"layer": "Squad", "position": [40, 0, 40], "components": {{
          "KREntity": {{}}, "_TagRef": {{"tags": ["{}"]}}, "SphereCollider": {{"radius": 0.5, "center": [0, 1, 0]}},
          "_AnimatorRef": {{"instance": "."}}, "Animator": {{"controller": {{
            "parameters": {{"LegKick": "trigger"}}, "states": {{"Idle": {{"clip": {{"length": 1}}}}}}}}}}}}}})";
        return EntityOf(PlaceObject(fmt::format(fmt::runtime(json), tag)));
    }

    void Stay(Entity visitor, Vec3 place, float seconds) {
        ObjectOf(visitor).SetPosition(place);
        RunSeconds(seconds);
    }

    static Entity EntityOf(const SceneObject& object) {
        return KREntityMappingService::GetEntity(object, GetWorld()).value();
    }
};

}  // namespace game
