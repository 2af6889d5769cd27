#pragma once

#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "game/model/gear/stuff_database.h"
#include "korvane/localization/localization_service.h"

namespace game {

/// What the gear database says, whatever the player owns: the first layer of KRStuffService. Texts are in the current
/// language. Unless a query names its answer for an unknown type or group, it throws.
class StuffCatalogue : public IKRService {
public:
    // Groups, which are the player's slots. Lists are in the database's order.

    std::vector<KRStuffsGroup> GetStuffGroups() const { return _groups.Keys(); }
    /// -1 for an unknown one.
    int GetStuffGroupIndex(const KRStuffsGroup& group) const { return _groups.GetOr(group, {}).index; }
    bool CanSlotBeEmpty(const KRStuffsGroup& group) const { return !ContainerOf(group).alwaysEquipped; }
    Sprite GetIconType(const KRStuffsGroup& group) const { return ContainerOf(group).stuffGroupIcon; }

    KRTag GetBlueprintTagByStuffGroup(const KRStuffsGroup& group) const { return ContainerOf(group).blueprintTag; }
    std::vector<KRTag> GetAllBlueprints() const;
    /// Empty for a tag without such a text.
    std::string GetBlueprintCountString(const KRTag& blueprintTag, std::string_view value) const;

    // Types.

    std::vector<KRStuff> GetStuffTypes() const { return _types.Keys(); }
    /// Null for an unknown one.
    const KRStuffContainer* GetStuffContainer(const KRStuff& stuff) const;
    /// Absent for an unknown one.
    KRStuffsGroup GetStuffGroup(const KRStuff& stuff) const;
    /// Its position in its group.
    int GetStuffNumber(const KRStuff& stuff) const { return _types.At(stuff).number; }

    std::string GetName(const KRStuff& stuff) const { return TextOf(DataOf(stuff).nameKey); }
    std::string GetDescription(const KRStuff& stuff) const { return TextOf(DataOf(stuff).descriptionKey); }
    Sprite GetIcon(const KRStuff& stuff) const { return DataOf(stuff).icon; }
    Sprite GetIconType(const KRStuff& stuff) const { return GetIconType(GetStuffGroup(stuff)); }

    // What a type gives. For an unknown type, rarity or parameter the answer is empty, 0 or "0".

    /// The tags that it has at any rarity.
    std::vector<KRTag> GetParameters(const KRStuff& stuff) const;
    const Parameters& GetUpgradeParameters(const KRStuff& stuff, Rarity rarity) const;
    const Abilities& GetRarityAbilities(const KRStuff& stuff, Rarity rarity) const;
    float GetParameterValue(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag, int level) const;
    std::string GetParameterView(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag, int level) const;
    /// One for each component that any gear sets.
    const std::vector<const IParameter*>& GetAllParameters() const { return _parametersMapping; }

protected:
    void Init() override;
    std::string TextOf(const KRLocalizationKey& key) const { return _localizationService->GetTextByKey(key); }

    KRInject<KRStuffDatabase> _database{*this};

private:
    struct Group {
        const KRStuffsGroupContainer* container = nullptr;
        int index = -1;
    };

    struct StuffType {
        const KRStuffContainer* container = nullptr;
        KRStuffsGroup group;
        int number = 0;
    };

    void AddGroup(const KRStuffsGroupContainer& container);
    void CollectParameters(const StuffData& data);
    void InitAbilities(const KRStuff& stuff);

    const KRStuffsGroupContainer& ContainerOf(const KRStuffsGroup& group) const { return *_groups.At(group).container; }
    const StuffData& DataOf(const KRStuff& stuff) const { return _types.At(stuff).container->stuffData; }
    const IParameter* FindParameter(const KRStuff& stuff, Rarity rarity, const KRTag& parameterTag) const;

    KRInject<IKRContainer> _container{*this};
    KRInject<IKRLocalizationService> _localizationService{*this};

    OrderedMap<KRStuffsGroup, Group> _groups;
    OrderedMap<KRStuff, StuffType> _types;
    std::vector<const IParameter*> _parametersMapping;
};

}  // namespace game
