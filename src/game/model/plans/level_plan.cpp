#include "engine/assets/type_registry.h"
#include "engine/scene/tree_builder.h"
#include "game/model/plans/closed_area_plan.h"
#include "game/model/plans/level_builder.h"
#include "game/model/plans/plan_types.h"

namespace game {

/// Builds a level from a text map when its scene wakes. Whatever is wrong with the map is refused at load.
class LevelPlan final : public Component {
    void OnLoaded(const Json& source) {
        _plan.emplace(source.At("map"), _legend);
        for (const FloorPlan::Tile& tile : _plan->Tiles()) {
            if (tile.floor.empty() || _theme->floors.Contains(tile.floor)) continue;
            source.At("theme").Fail("the theme has no floor '{}'", tile.floor);
        }
        for (const FloorPlan::Mark& mark : _plan->Marks()) {
            const std::string& prop = mark.entry->prop;
            if (!prop.empty() && _theme->props.GetOr(prop, {}).empty()) RefuseProp(source, *mark.entry);
            if (mark.entry->object) _objects.push_back(MakeObject(mark));
        }
        _closedAreas.Apply(*_plan, _objects, source.At("map"));
    }

    /// Blames the entry of the legend that names the prop, or else the theme.
    [[noreturn]] void RefuseProp(const Json& source, const LegendEntry& entry) const {
        std::vector<std::string_view> kinds;
        for (const auto& [kind, choice] : _theme->props) {
            if (!choice.empty()) kinds.push_back(kind);
        }
        const Json* written = nullptr;
        for (const auto& [symbol, listed] : _legend) {
            if (&listed == &entry) written = Follow(&source, {"legend", symbol, "prop"});
        }
        (written ? *written : source.At("theme"))
            .Fail("the theme has no prop '{}': a prop of the legend is one of the theme's kinds, {}", entry.prop,
                  fmt::join(kinds, ", "));
    }

    /// The pose that the legend gives it counts from the mark.
    static std::unique_ptr<SceneObject> MakeObject(const FloorPlan::Mark& mark) {
        std::unique_ptr<SceneObject> object = TreeBuilder::FromJson(mark.entry->object->json, "Object");
        const Quat turn = LookRotation(mark.facing);
        object->SetLocalPosition(mark.position + turn * object->LocalPosition());
        object->SetLocalRotation(turn * object->LocalRotation());
        return object;
    }

    void OnWake() override {
        BuildLevel(_plan.value(), *_theme, _solids, SceneObject::Create("Scenery", GetObject()));
        for (auto& object : std::exchange(_objects, {})) TreeBuilder::Place(std::move(object), GetObject());
    }

    Asset<LevelTheme> _theme;
    Legend _legend;
    std::vector<std::string> _map;
    LevelSolids _solids;
    ClosedAreaPlan _closedAreas;
    KR_FIELDS(_theme, _legend, Required(_map), Inline(_solids), _closedAreas);

    std::optional<FloorPlan> _plan;
    std::vector<std::unique_ptr<SceneObject>> _objects;  ///< Made at load, and in the scene once it wakes.
};

void RegisterLevelPlan(TypeRegistry& types) { types.Add<LevelPlan>(); }

}  // namespace game
