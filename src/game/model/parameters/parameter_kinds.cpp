#include "game/model/parameters/parameter_kinds.h"

#include "engine/assets/type_registry.h"
#include "engine/scene/scene_object.h"
#include "game/ids/tags.h"
#include "game/model/parameters/parameters.h"
#include "game/model/parameters/table_parameter.h"

namespace game {
namespace {

/// Adds its value to one field of a component. An integer field takes the whole part.
template <class T, auto kField, const KRTag& kTag>
class FieldParameter : public TableParameter {
public:
    KRTag ParameterTag() const final { return kTag; }
    ComponentType ParameterComponentType() const final { return ComponentType::Of<T>(); }

    void Create(Entity entity, int level) const final {
        T& component = entity.GetOrAdd<T>();
        auto& field = component.*kField;
        field += static_cast<std::remove_reference_t<decltype(field)>>(Get(level));
        Complete(component, Get(level));
    }

private:
    /// Sets the component's other fields.
    virtual void Complete(T&, float /*added*/) const {}
};

template <class T, auto kField, const KRTag& kTag>
class PercentParameter : public FieldParameter<T, kField, kTag> {
    std::string GetParameterView(int level) const final { return TableParameter::GetParameterView(level) + '%'; }
};

class HealthParameter final : public FieldParameter<Health, &Health::maxValue, KRTags::Parameters__Health> {
    void Complete(Health& health, float added) const override { health.value += added; }
};

class HealthRefillParameter final
    : public PercentParameter<HealthRefill, &HealthRefill::value, KRTags::Parameters__Health_Refill> {
    void Complete(HealthRefill& refill, float) const override { refill.delayToRefill = _delayToRefill; }

    float _delayToRefill = 3;  ///< Seconds after a hit.
    KR_DERIVED_FIELDS(TableParameter, _delayToRefill);
};

class AddItemOnDieParameter final
    : public FieldParameter<AddItemOnDie, &AddItemOnDie::Value, KRTags::Parameters__Cash_Drop_Count> {
    void Complete(AddItemOnDie& grant, float) const override { grant.ItemTag = _itemTag; }

    KRTag _itemTag = KRTags::Items__Cash;
    KR_DERIVED_FIELDS(TableParameter, _itemTag);
};

/// Its values are the chance of the drop, from 0 to 1.
class SpawnOnDieParameter final : public TableParameter {
    KRTag ParameterTag() const override { return KRTags::Parameters__MedKit_Drop_Chance; }
    ComponentType ParameterComponentType() const override { return ComponentType::Of<SpawnOnDie>(); }

    void Create(Entity entity, int level) const override {
        SpawnOnDie& drop = entity.GetOrAdd<SpawnOnDie>();
        const float chance = drop.spawnData.ChanceValue + Get(level);
        drop.spawnData = _spawnData;
        drop.spawnData.WithChance = true;
        drop.spawnData.ChanceValue = chance;
        drop.withIgnorePickup = _withIgnorePickup;
    }

    SpawnData _spawnData;
    bool _withIgnorePickup = false;
    KR_DERIVED_FIELDS(TableParameter, Required(_spawnData), _withIgnorePickup);
};

template <class T, const KRTag& kTag, auto kField = &T::value>
void AddNumber(TypeRegistry& types) {
    types.AddAs<FieldParameter<T, kField, kTag>>(TypeName<T>() + "Parameter");
}

template <class T, const KRTag& kTag, auto kField = &T::value>
void AddPercent(TypeRegistry& types) {
    types.AddAs<PercentParameter<T, kField, kTag>>(TypeName<T>() + "Parameter");
}

}  // namespace

void RegisterParameterKinds(TypeRegistry& types) {
    types.Add<AddItemOnDieParameter, HealthParameter, HealthRefillParameter, SpawnOnDieParameter>();

    AddNumber<Acceleration, KRTags::Parameters__Acceleration>(types);
    AddNumber<AngularSpeed, KRTags::Parameters__Angular_Speed>(types);
    AddNumber<AttackSpeed, KRTags::Parameters__Attack_Speed>(types);
    AddNumber<ClipSize, KRTags::Parameters__Clip_Size>(types);
    AddNumber<Damage, KRTags::Parameters__Damage>(types);
    AddNumber<FindTargetRange, KRTags::Parameters__Find_Target, &FindTargetRange::radius>(types);
    AddNumber<MoveSpeed, KRTags::Parameters__Move_Speed>(types);
    AddNumber<ProjectileCountPerShot, KRTags::Parameters__Projectile_Count_Per_Shot, &ProjectileCountPerShot::Count>(
        types);
    AddNumber<Range, KRTags::Parameters__Range>(types);
    AddNumber<RateOfFire, KRTags::Parameters__Rate_Of_Fire>(types);
    AddNumber<ReloadTime, KRTags::Parameters__Reload_Time>(types);
    AddNumber<SpreadAngle, KRTags::Parameters__Spread_Angle, &SpreadAngle::Angle>(types);

    AddPercent<CriticalChance, KRTags::Parameters__Critical_Chance, &CriticalChance::Value>(types);
    AddPercent<CriticalValue, KRTags::Parameters__Critical_Value>(types);
    AddPercent<DamageMultiplier, KRTags::Parameters__Damage_Multiplier>(types);
}

}  // namespace game
