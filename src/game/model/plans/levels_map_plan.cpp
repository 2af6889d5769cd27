#include "engine/assets/content_files.h"
#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/scene/tree_builder.h"
#include "game/model/levels/level_database.h"
#include "game/model/plans/level_theme.h"
#include "game/model/plans/model_patches.h"
#include "game/model/plans/plan_types.h"

namespace game {
namespace {

Json ObjectWith(std::initializer_list<Json::Member> members) {
    Json object = Json::Object();
    object.Members() = members;
    return object;
}

Json ListOf(Vec3 vector) {
    Json list = Json::Array();
    list.Items() = {vector.x, vector.y, vector.z};
    return list;
}

}  // namespace

/// Lays the campaign out along a path that winds northwards, with a template for each level and each step between two.
class LevelsMapPlan final : public Component {
    static constexpr int kRowsBeyondEnds = 6;      // Of land, as far as the camera sees.
    static constexpr int kSceneryColumns = 4;      // On each side.
    static constexpr float kColumnWidth = 7;       // metres
    static constexpr float kPathClearance = 8.5f;  // metres

    void OnLoaded(const Json& source) {
        const auto campaign = std::dynamic_pointer_cast<KRLevelDatabase>(Assets::Get().Load<KRDatabase>(_levels.key));
        if (!campaign) source.At("levels").Fail("'{}' is not a database of levels", _levels.key);
        _levelCount = Count(campaign->levelsSequence);
        for (int index = 0; index < _levelCount; ++index) AddPoint(index);
        for (int index = 0; index + 1 < _levelCount; ++index) AddSegment(index);
        for (const ExtraLevelData& extra : campaign->extraLevels) AddExtraPoint(extra);
        AddPath();
    }

    void OnWake() override {
        ModelPatches land;
        for (int row = -kRowsBeyondEnds; row < _levelCount + kRowsBeyondEnds; ++row) AddLand(land, row);
        land.ShowUnder(GetObject());
        for (auto& object : std::exchange(_objects, {})) TreeBuilder::Place(std::move(object), GetObject());
    }

    /// The levels lie at whole numbers.
    Vec3 PlaceAt(float step) const { return {_sway * std::sin(step * _bend * kDegToRad), 0, step * _spacing}; }

    SceneObject& Add(const ContentKey& file, Json arguments, Vec3 position) {
        const Json json = ContentFiles::Get().Read(file.key, std::move(arguments));
        SceneObject& object = *_objects.emplace_back(TreeBuilder::FromJson(json, file.key));
        object.SetLocalPosition(position);
        _taken.push_back(position);
        return object;
    }

    void AddPoint(int index) {
        const std::string number = fmt::format("{:02}", index + 1);
        Add(_point, ObjectWith({{"index", index}, {"tens", number.substr(0, 1)}, {"ones", number.substr(1)}}),
            PlaceAt(index));
    }

    /// Across from the level that opens it.
    void AddExtraPoint(const ExtraLevelData& extra) {
        const Vec3 opener = PlaceAt(extra.needLevelIndexToUnlock);
        const Vec3 place = WithX(opener, opener.x - std::copysign(_spacing, opener.x));
        Add(_extraPoint, ObjectWith({{"level", extra.level.Name()}}), place);
    }

    /// From the level of that index to the next. The template is one unit long.
    void AddSegment(int index) {
        const Vec3 way = PlaceAt(index + 1) - PlaceAt(index);
        SceneObject& segment = Add(_segment, ObjectWith({{"index", index}}), PlaceAt(index) + way / 2.0f);
        segment.SetLocalRotation(LookRotation(way));
        segment.SetLocalScale(WithZ(kOne, Length(way)));
    }

    /// Its animator gets a state for the arrival at each level.
    void AddPath() {
        Json states = Json::Object();
        for (int index = 0; index < _levelCount; ++index) {
            Json ends = ObjectWith({{"from", ListOf(PlaceAt(std::max(0, index - 1)))}, {"to", ListOf(PlaceAt(index))}});
            states.Set(fmt::format("segment{}", index), ContentFiles::Get().Read(_arrival.key, std::move(ends)));
        }
        Add(_path, ObjectWith({{"states", std::move(states)}}), kZero);
    }

    void AddLand(ModelPatches& land, int row) const {
        const LevelTheme& region =
            *At(_regions, std::clamp(row * Count(_regions) / _levelCount, 0, Count(_regions) - 1));
        Model strip;
        strip.Add(*_strip, Mat4(1), region.land);
        land.Add(strip, kForward * PlaceAt(row).z);
        for (int column = -kSceneryColumns; column <= kSceneryColumns; ++column) {
            const Vec3 place = Scattered({column * kColumnWidth, 0, PlaceAt(row + (column % 2 ? 0.5f : 0)).z});
            const Model* prop = region.scenery.PropAt(place);
            const auto isNear = [&](Vec3 taken) { return Distance(taken, place) < kPathClearance; };
            if (prop && !FindFirst(_taken, isNear)) land.Add(*prop, place, -kForward);
        }
    }

    ContentKey _levels;
    float _spacing = 12;                      ///< Metres northwards from one level to the next.
    float _sway = 7;                          ///< Metres to either side.
    float _bend = 70;                         ///< Degrees of the winding for each level.
    ContentKey _point;                        ///< Takes "index", and "tens" and "ones" of the number to show.
    ContentKey _extraPoint;                   ///< Takes "level".
    ContentKey _segment;                      ///< Takes "index".
    ContentKey _path;                         ///< Takes "states".
    ContentKey _arrival;                      ///< One of those states. Takes "from" and "to".
    Asset<Model> _strip;                      ///< The land beside one level, in white.
    std::vector<Asset<LevelTheme>> _regions;  ///< From south to north, each with an equal share of the levels.
    KR_FIELDS(Required(_levels), _spacing, _sway, _bend, Required(_point), Required(_extraPoint), Required(_segment),
              Required(_path), Required(_arrival), _strip, Required(_regions));

    int _levelCount = 0;
    std::vector<Vec3> _taken;
    std::vector<std::unique_ptr<SceneObject>> _objects;  ///< Made at load, and in the scene once it wakes.
};

void RegisterLevelsMapPlan(TypeRegistry& types) { types.Add<LevelsMapPlan>(); }

}  // namespace game
