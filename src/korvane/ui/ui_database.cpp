/*
 * Walks the tree of groups, screens, buttons and toggles, either to look up one button's record or
 * to list identifiers with their paths for generation. Both walks read the tree afresh, so there
 * is no index to keep in step with it.
 */
#include "korvane/ui/ui_database.h"

#include "engine/core/list.h"

namespace korvane {

const KRButtonContainer* KRUIDatabase::FindButton(const KRButton& button) const {
    const auto isWanted = [&](const KRButtonContainer& record) { return record.Id() == button.Id(); };
    for (const KRScreenGroupContainer& group : screenGroupsContainers) {
        for (const KRScreenContainer& screen : group.screenContainers) {
            if (const KRButtonContainer* record = FindFirst(screen.buttonContainers, isWanted)) return record;
        }
    }
    return nullptr;
}

std::vector<KRGenerationData> KRUIDatabase::Generate() const {
    KRGenerationData screens{"KRScreens", &typeid(KRScreen)};
    KRGenerationData buttons{"KRButtons", &typeid(KRButton)};
    KRGenerationData toggles{"KRToggles", &typeid(KRToggle)};
    for (const KRScreenGroupContainer& group : screenGroupsContainers) {
        for (const KRScreenContainer& screen : group.screenContainers) {
            // Group Screens, screen Lobby and button Shop give Screens/Lobby for the screen and
            // Screens/Lobby/Shop for the button; groups themselves get no entry.
            const std::string path = group.Name() + '/' + screen.Name();
            screens.Properties[screen.Id()] = path;
            for (const auto& button : screen.buttonContainers)
                buttons.Properties[button.Id()] = path + '/' + button.Name();
            for (const auto& toggle : screen.toggleContainers)
                toggles.Properties[toggle.Id()] = path + '/' + toggle.Name();
        }
    }
    return {screens, buttons, toggles};
}

}  // namespace korvane
