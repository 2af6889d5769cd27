/*
 * Defines the parameter kinds that content can name and registers them with the type registry.
 * Most kinds are one template, which adds the value for a level to a single field of a component.
 * A few subclasses fill in further fields or check their table on loading, and SpawnOnDieParameter
 * builds its component by itself. Create adds to what the entity already has, so parameters from
 * several sources stack on one component.
 */
#include "game/model/parameters/parameter_kinds.h"

#include "engine/assets/type_registry.h"
#include "engine/scene/scene_object.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameters.h"
#include "game/model/parameters/table_parameter.h"

namespace game {
namespace {

/// Adds its value to one field of a component. An integer field takes the whole part.
template <class T, auto kField, const KRTag& kTag, Reading kReading = Reading::Measure>
class FieldParameter : public TableParameter {
public:
    KRTag ParameterTag() const final { return kTag; }
    ComponentType ParameterComponentType() const final { return ComponentType::Of<T>(); }
    std::string GetParameterView(int level) const final { return View(level, kReading); }

    void Create(Entity entity, int level) const final {
        T& component = entity.GetOrAdd<T>();
        auto& field = component.*kField;
        // Truncated before it is added: for an int field 2.9 adds 2, and two sources of 0.6 add 0,
        // not 1.
        field += static_cast<std::remove_reference_t<decltype(field)>>(Get(level));
        // Runs after the sum and gets the value untruncated.
        Complete(component, Get(level));
    }

private:
    /// Sets the component's other fields.
    virtual void Complete(T&, float /*added*/) const {}
};

class HealthParameter final
    : public FieldParameter<Health, &Health::maxValue, KRTags::Parameters__Health, Reading::Count> {
    // Current health rises with the maximum, so the damage taken stays the same: 60 of 100 plus 20
    // becomes 80 of 120.
    void Complete(Health& health, float added) const override { health.value += added; }
};

class HealthRefillParameter final
    : public FieldParameter<HealthRefill, &HealthRefill::value, KRTags::Parameters__Health_Refill, Reading::Percent> {
    // Set, not summed: with several sources the last one to run decides the delay.
    void Complete(HealthRefill& refill, float) const override { refill.delayToRefill = _delayToRefill; }

    float _delayToRefill = 3;  ///< Seconds after a hit.
    KR_DERIVED_FIELDS(TableParameter, _delayToRefill);
};

class AddItemOnDieParameter final
    : public FieldParameter<AddItemOnDie, &AddItemOnDie::Value, KRTags::Parameters__Cash_Drop_Count, Reading::Count> {
    // The component has room for one tag, so the amounts of several sources add up under the tag
    // of the last.
    void Complete(AddItemOnDie& grant, float) const override { grant.ItemTag = _itemTag; }

    KRTag _itemTag = KRTags::Items__Cash;
    KR_DERIVED_FIELDS(TableParameter, _itemTag);
};

/// A clip below one round never fires: the info popup has no magazine to show, and its wearer stands unarmed.
class ClipSizeParameter final
    : public FieldParameter<ClipSize, &ClipSize::value, KRTags::Parameters__Clip_Size, Reading::Count> {
public:
    void OnLoaded(const Json& source) const {
        for (int level = 0; level < GetMaxLevel(); ++level) {
            // The field is an int, so 0.9 would give 0 rounds and fails as 0 does; 1.5 passes and
            // counts as 1.
            if (Get(level) >= 1) continue;
            const Json* values = source.Find("values");
            // The error points at the "values" node if there is one, otherwise at the whole
            // parameter.
            const std::string_view written = values && !values->Parameter().empty() ? values->Parameter() : "values";
            (values ? *values : source)
                .Fail("the clip holds {} rounds at level {}, so it never fires: give a '{}' of at least 1", Get(level),
                      level, written);
        }
    }
};

/// Its values are the chance of the drop, from 0 to 1.
class SpawnOnDieParameter final : public TableParameter {
    KRTag ParameterTag() const override { return KRTags::Parameters__MedKit_Drop_Chance; }
    ComponentType ParameterComponentType() const override { return ComponentType::Of<SpawnOnDie>(); }

    void Create(Entity entity, int level) const override {
        SpawnOnDie& drop = entity.GetOrAdd<SpawnOnDie>();
        // Read before the copy below, which overwrites ChanceValue: 0.1 already there plus 0.25
        // gives 0.35.
        const float chance = drop.spawnData.ChanceValue + Get(level);
        drop.spawnData = _spawnData;
        // Whatever `_spawnData` itself says about chance is replaced, here and in the next line.
        drop.spawnData.WithChance = true;
        drop.spawnData.ChanceValue = chance;
        drop.withIgnorePickup = _withIgnorePickup;
    }

    SpawnData _spawnData;
    bool _withIgnorePickup = false;
    KR_DERIVED_FIELDS(TableParameter, Required(_spawnData), _withIgnorePickup);
};

// `kField` defaults to a member called `value`; components that spell it otherwise, such as
// `radius` or `Count`, must pass theirs.
template <class T, const KRTag& kTag, Reading kReading, auto kField = &T::value>
void Add(TypeRegistry& types) {
    // The name in content follows the struct: Damage becomes "DamageParameter", so renaming the
    // struct breaks content that uses it.
    types.AddAs<FieldParameter<T, kField, kTag, kReading>>(TypeName<T>() + "Parameter");
}

}  // namespace

void RegisterParameterKinds(TypeRegistry& types) {
    types.Add<AddItemOnDieParameter, ClipSizeParameter, HealthParameter, HealthRefillParameter, SpawnOnDieParameter>();

    Add<Acceleration, KRTags::Parameters__Acceleration, Reading::Measure>(types);
    Add<AngularSpeed, KRTags::Parameters__Angular_Speed, Reading::Measure>(types);
    Add<AttackSpeed, KRTags::Parameters__Attack_Speed, Reading::Measure>(types);
    Add<Damage, KRTags::Parameters__Damage, Reading::Count>(types);
    Add<FindTargetRange, KRTags::Parameters__Find_Target, Reading::Metres, &FindTargetRange::radius>(types);
    Add<MoveSpeed, KRTags::Parameters__Move_Speed, Reading::Speed>(types);
    Add<ProjectileCountPerShot, KRTags::Parameters__Projectile_Count_Per_Shot, Reading::Count,
        &ProjectileCountPerShot::Count>(types);
    Add<Range, KRTags::Parameters__Range, Reading::Metres>(types);
    Add<RateOfFire, KRTags::Parameters__Rate_Of_Fire, Reading::Seconds>(types);
    Add<ReloadTime, KRTags::Parameters__Reload_Time, Reading::Seconds>(types);
    Add<SpreadAngle, KRTags::Parameters__Spread_Angle, Reading::Degrees, &SpreadAngle::Angle>(types);

    Add<CriticalChance, KRTags::Parameters__Critical_Chance, Reading::Percent, &CriticalChance::Value>(types);
    Add<CriticalValue, KRTags::Parameters__Critical_Value, Reading::Percent>(types);
    Add<DamageMultiplier, KRTags::Parameters__Damage_Multiplier, Reading::Percent>(types);
}

}  // namespace game
