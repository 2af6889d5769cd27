/*
 * Indexes the gear database at start and answers queries about groups, types, parameters and
 * abilities from that index. Init walks the groups once; each type is registered under its group,
 * its parameters are collected and its abilities are initialised. The index holds pointers into
 * the database's containers, so those must neither move nor change in number afterwards. Later
 * queries only read, and most go from a type to its rarity record and then to a parameter.
 */
#include "game/services/meta/stuff_catalogue.h"

#include "engine/core/text.h"

namespace game {

void StuffCatalogue::Init() {
    for (const KRStuffsGroupContainer& group : _database->groups) AddGroup(group);
}

void StuffCatalogue::AddGroup(const KRStuffsGroupContainer& container) {
    const auto group = KRStuffsGroup::FromContainer(container);
    // The count is taken before the group goes in, so the first group gets index 0, the second 1.
    _groups.Add(group, {&container, Count(_groups)});
    int number = 0;
    for (const KRStuffContainer& type : container.stuffs) {
        const auto stuff = KRStuff::FromContainer(container, type);
        // The type must be registered before InitAbilities, which finds its abilities through
        // _types and would get an empty list for an unknown one.
        _types.Add(stuff, {&type, group, number++});
        CollectParameters(type.stuffData);
        InitAbilities(stuff);
    }
}

void StuffCatalogue::CollectParameters(const StuffData& data) {
    for (const StuffRarityUpgradeData& entry : data.upgradeData) {
        for (const auto& parameter : entry.parameters) {
            // Only the first parameter met for a component type is kept, whichever gear or rarity
            // it comes from. It stands for the component, so its values are not those of every
            // gear.
            if (FindBy(_parametersMapping, &IParameter::ParameterComponentType, parameter->ParameterComponentType())) {
                continue;
            }
            _parametersMapping.push_back(parameter.get());
        }
    }
}

void StuffCatalogue::InitAbilities(const KRStuff& stuff) {
    for (Rarity rarity : EnumValues<Rarity>()) {
        for (const auto& ability : GetRarityAbilities(stuff, rarity)) {
            // An entry in the list may be null, so it is checked before use.
            if (ability) ability->Init(*_container);
        }
    }
}

std::vector<KRTag> StuffCatalogue::GetAllBlueprints() const {
    std::vector<KRTag> blueprints;
    for (const KRStuffsGroupContainer& group : _database->groups) blueprints.push_back(group.blueprintTag);
    return blueprints;
}

std::string StuffCatalogue::GetBlueprintCountString(const KRTag& blueprintTag, std::string_view value) const {
    const auto* entry = FindBy(_database->blueprintsCountKeys, &KRTagToLocalizationKey::tag, blueprintTag);
    return entry ? ReplaceAll(TextOf(entry->localizationKey), "{VALUE}", value) : "";
}

const KRStuffContainer* StuffCatalogue::GetStuffContainer(const KRStuff& stuff) const {
    return _types.GetOr(stuff, {}).container;
}

KRStuffsGroup StuffCatalogue::GetStuffGroup(const KRStuff& stuff) const { return _types.GetOr(stuff, {}).group; }

// Joins the tags of all rarities without duplicates, in the order of first appearance. With
// rarities that list A, B and then B, C the result is A, B, C.
std::vector<KRTag> StuffCatalogue::GetParameters(const KRStuff& stuff) const {
    if (!_types.Contains(stuff)) return {};
    std::vector<KRTag> tags;
    for (const StuffRarityUpgradeData& entry : DataOf(stuff).upgradeData) {
        for (const auto& parameter : entry.parameters) {
            if (!Contains(tags, parameter->ParameterTag())) tags.push_back(parameter->ParameterTag());
        }
    }
    return tags;
}

const Parameters& StuffCatalogue::GetUpgradeParameters(const KRStuff& stuff, Rarity rarity) const {
    // The answer is a reference, so the empty list has to outlive the call.
    static const Parameters kNone;
    if (!_types.Contains(stuff)) return kNone;
    const auto* entry = FindBy(DataOf(stuff).upgradeData, &StuffRarityUpgradeData::rarityType, rarity);
    return entry ? entry->parameters : kNone;
}

const Abilities& StuffCatalogue::GetRarityAbilities(const KRStuff& stuff, Rarity rarity) const {
    static const Abilities kNone;
    if (!_types.Contains(stuff)) return kNone;
    const auto* entry = FindBy(DataOf(stuff).abilityData, &StuffRarityAbilityData::rarityType, rarity);
    return entry ? entry->abilities : kNone;
}

float StuffCatalogue::GetParameterValue(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag,
                                        int level) const {
    const IParameter* parameter = FindParameter(stuff, rarity, parameterTag);
    return parameter ? parameter->Get(level) : 0;
}

std::string StuffCatalogue::GetParameterView(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag,
                                             int level) const {
    const IParameter* parameter = FindParameter(stuff, rarity, parameterTag);
    return parameter ? parameter->GetParameterView(level) : "0";
}

// An unknown type or rarity gives an empty list to search, so it ends in null just as an unknown
// tag does, and the callers turn that into 0 or "0".
const IParameter* StuffCatalogue::FindParameter(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag) const {
    const auto* found = FindBy(GetUpgradeParameters(stuff, rarity), &IParameter::ParameterTag, parameterTag);
    return found ? found->get() : nullptr;
}

}  // namespace game
