/*
 * Registers the names by which content asks for abilities, and defines the classes behind them. A
 * kind is mostly a component type paired with a rule for what a second attach does to the
 * component already there. Create adds the component or applies that rule. Titles and descriptions
 * are found in the views database by the kind's registered name, which Init does once, so both are
 * empty until it has run.
 */
#include "game/services/level/ability_kinds.h"

#include <algorithm>

#include "engine/assets/type_registry.h"
#include "engine/core/list.h"
#include "engine/core/text.h"
#include "game/ids/tags.h"
#include "game/model/abilities/ability.h"
#include "game/model/abilities/hit_effects.h"
#include "game/model/abilities/passives.h"
#include "game/model/abilities/strikes.h"
#include "game/model/abilities/support.h"
#include "game/model/abilities/throws.h"
#include "game/model/parameters/parameters.h"
#include "game/model/views/views_database.h"
#include "korvane/core/container.h"
#include "korvane/localization/localization_service.h"

namespace game {
namespace {

/// Takes its texts from the views database, by the name of its kind.
class DescribedAbility : public IAbility {
    void Init(IKRContainer& container) final {
        _localization = &container.Require<IKRLocalizationService>();
        const auto& views = container.Require<ViewsDatabase>().abilityViews;
        // The pointer leads into the database's list, so that list must not change while the
        // ability is in use.
        _view = FindFirst(views, [&](const AbilityDataView& view) { return view.ability == Kind().name; });
    }

    std::string GetTitle() const final { return _view ? _localization->GetTextByKey(_view->titleKey) : ""; }

    std::string GetDescription() const final {
        std::string text = _view ? _localization->GetTextByKey(_view->descriptionKey) : "";
        // The record describes the concrete class, so it needs the address of the whole object;
        // the cast to void gives that, where a base pointer might not.
        const Json fields = Kind().record().Write(dynamic_cast<const void*>(this));
        // Doubled braces in the format print as single ones, so the field Damage is looked for as
        // "{Damage}". A placeholder that names no field stays in the text.
        for (const auto& [name, value] : fields.Members())
            text = ReplaceAll(text, fmt::format("{{{}}}", name), value.Dump());
        return text;
    }

    // typeid gives the concrete class even though this is the base. Two names registered for the
    // same class could not be told apart here.
    const RegisteredType& Kind() const { return TypeRegistry::Get().Of(typeid(*this)); }

    const IKRLocalizationService* _localization = nullptr;
    const AbilityDataView* _view = nullptr;
};

// What a second attach does to the component that is there. A first one is never capped.

template <class Data>
using Stacking = void (*)(Data& held, const Data& added);

// Kept below 100, so that stacked cuts leave at least a tenth of the value.
constexpr float kLargestCut = 90;  // per cent

// A repeat changes nothing, even when its values are higher.
template <class Data>
void KeepFirst(Data&, const Data&) {}

// Every field is replaced, even when the new value is lower.
template <class Data>
void KeepLast(Data& held, const Data& added) {
    held = added;
}

// Only the listed fields add up, without a limit; the others keep the values of the first attach.
template <class Data, float Data::*... Fields>
void Sum(Data& held, const Data& added) {
    ((held.*Fields += added.*Fields), ...);
}

// 50 and 60 make 90, not 110. The lower bound keeps a negative addition from turning the cut into
// a rise: 20 and -30 make 0.
template <class Data>
void SumCuts(Data& held, const Data& added) {
    held.Percent = std::clamp(held.Percent + added.Percent, 0.0f, kLargestCut);
}

// The slowdown adds up but the time does not: 30 for 3 and then 40 for 2 give 70 for 2.
void StackSlowdown(SlowdownAbilityData& held, const SlowdownAbilityData& added) {
    held.SlowCoefficient = std::clamp(held.SlowCoefficient + added.SlowCoefficient, 0.0f, kLargestCut);
    held.Duration = added.Duration;
}

template <class Data, Stacking<Data> Stack>
class Ability final : public DescribedAbility {
    ComponentType AbilityComponentType() const override { return ComponentType::Of<Data>(); }

    // `_data` is not changed here, so one ability can be attached many times with the values that
    // content gave it.
    void Create(Entity entity) const override {
        if (Data* held = entity.TryGet<Data>()) return Stack(*held, _data);
        entity.Add(_data);
    }

    Data _data;
    // Inline puts the component's fields on the ability itself, so content writes them beside the
    // type and descriptions can name them directly.
    KR_FIELDS(Inline(_data));
};

/// More damage to the enemies of one attack type. The two kinds share a component.
template <const KRTag& AttackType>
class DamageModifyAbility final : public DescribedAbility {
    ComponentType AbilityComponentType() const override { return ComponentType::Of<DamageModifyAbilityData>(); }

    void Create(Entity entity) const override {
        // Each attack type has its own sum, so no stacking rule is needed: melee 10 attached twice
        // and range 5 once add 20 for melee and 5 for range.
        entity.GetOrAdd<DamageModifyAbilityData>().TargetDamageCoefficients[AttackType] += Percent;
    }

public:
    float Percent = 0;
    KR_FIELDS(Percent);
};

// A kind registered without a rule ignores a second attach.
template <class Data, Stacking<Data> Stack = KeepFirst<Data>>
void AddKind(TypeRegistry& types, std::string name) {
    types.AddAs<Ability<Data, Stack>>(std::move(name));
}

// A component that has no Percent must name its field, or the call does not compile.
template <class Data, float Data::*Field = &Data::Percent>
void AddSummed(TypeRegistry& types, std::string name) {
    AddKind<Data, Sum<Data, Field>>(types, std::move(name));
}

// Delay adds up along with Damage: two of 4 and 1 make 8 and 2.
template <class Data>
void AddLastingDamage(TypeRegistry& types, std::string name) {
    AddKind<Data, Sum<Data, &Data::Damage, &Data::Delay>>(types, std::move(name));
}

// The strings are what content and the ability views refer to, so a name changed here must be
// changed there too.
void RegisterHitModifiers(TypeRegistry& types) {
    AddLastingDamage<ArsonAbilityData>(types, "ArsonAbility");
    AddLastingDamage<BleedingAbilityData>(types, "BleedingAbility");
    AddSummed<OneShotAbilityData>(types, "OneShotAbility");
    AddKind<SlowdownAbilityData, StackSlowdown>(types, "SlowdownAbility");
    types.AddAs<DamageModifyAbility<KRTags::Attack_Type__Melee>>("IncreaseToMeleeUnitsDamageAbility");
    types.AddAs<DamageModifyAbility<KRTags::Attack_Type__Range>>("IncreaseToRangeUnitsDamageAbility");
}

void RegisterActives(TypeRegistry& types) {
    AddKind<HeavyShotAbilityData>(types, "HeavyShotAbility");
    AddKind<ShieldAbilityData>(types, "ShieldAbility");
    // The one active whose repeat takes over; the others here ignore it.
    AddKind<InvulnerabilityAbilityData, KeepLast>(types, "InvulnerabilityAbility");
    AddKind<BombingAbilityData>(types, "BombingAbility");
    AddKind<ElectricBombAbilityData>(types, "ElectricBombAbility");
    AddKind<MolotovAbilityData>(types, "MolotovAbility");
    // The name does not follow the component's, so a search for one will not find the other.
    AddKind<MedicalDropAbilityData>(types, "MedicalZoneAbility");
    AddKind<EarthquakeAbilityData>(types, "EarthquakeAbility");
    AddKind<DroneAbilityData>(types, "DroneAbility");
    AddKind<CuttingBoomerangAbilityData>(types, "CuttingBoomerangAbility");
    AddKind<FreshmeatAbilityData>(types, "FreshmeatAbility");
}

void RegisterPassives(TypeRegistry& types) {
    AddSummed<HealModifierAbilityData, &HealModifierAbilityData::Coefficient>(types, "IncreaseMedKitHealAbility");
    // If the entity already holds a CriticalValue from elsewhere, even the first attach adds to
    // it.
    AddSummed<CriticalValue, &CriticalValue::value>(types, "IncreaseCriticalDamageAbility");
    AddSummed<IncreaseCashRewardAbilityData, &IncreaseCashRewardAbilityData::multiplier>(types,
                                                                                         "IncreaseCashRewardAbility");
    AddSummed<IncreaseHealthAbilityData>(types, "IncreaseHealthAbility");
    AddSummed<IncreaseHealthComradeAbilityData>(types, "IncreaseHealthComradeAbility");
    AddSummed<IncreaseDamageAbilityData>(types, "IncreaseDamageAbility");
    AddSummed<IncreaseDamageComradeAbilityData>(types, "IncreaseDamageComradeAbility");
    AddSummed<IncreaseSpeedAbilityData>(types, "IncreaseSpeedAbility");
    // These three are cuts, so they stop at the cap, while the summed kinds above have no limit.
    AddKind<IncreaseRateOfFireAbilityData, SumCuts>(types, "IncreaseRateOfFireAbility");
    AddKind<IncreaseRateOfFireComradeAbilityData, SumCuts>(types, "IncreaseRateOfFireComradeAbility");
    AddKind<DefuseBombAbilityData, SumCuts>(types, "DefuseBombAbility");
    AddKind<MobilityFireAbilityData>(types, "MobilityFireAbility");
}

}  // namespace

void RegisterAbilityKinds(TypeRegistry& types) {
    RegisterHitModifiers(types);
    RegisterActives(types);
    RegisterPassives(types);
}

}  // namespace game
