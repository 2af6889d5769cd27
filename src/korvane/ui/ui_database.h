/*
 * Describes the game's UI as a tree of records, from groups through screens to buttons and
 * toggles, with the root list in the database. Parents hold their children by value, so copying a
 * screen copies its records, but the copied buttons still share their data through a pointer.
 */
#pragma once

#include <memory>

#include "korvane/core/database.h"
#include "korvane/ui/ui_ids.h"

namespace korvane {

/// The base of whatever a game wants to configure per button.
class KRButtonData : public KRData {};

struct KRButtonContainer : KRTypeContainer {
    // May be null. IKRUIService::GetButtonData casts it to the subclass that the caller names.
    std::shared_ptr<KRButtonData> buttonData;
    KR_DERIVED_FIELDS(KRTypeContainer, Optional(buttonData));
};

struct KRToggleContainer : KRTypeContainer {};

struct KRScreenContainer : KRTypeContainer {
    std::vector<KRButtonContainer> buttonContainers;
    std::vector<KRToggleContainer> toggleContainers;
    KR_DERIVED_FIELDS(KRTypeContainer, buttonContainers, toggleContainers);
};

struct KRScreenGroupContainer : KRTypeContainer {
    std::vector<KRScreenContainer> screenContainers;
    KR_DERIVED_FIELDS(KRTypeContainer, screenContainers);
};

class KRUIDatabase final : public KRDatabase {
public:
    std::vector<KRScreenGroupContainer> screenGroupsContainers;
    KR_FIELDS(screenGroupsContainers);

    std::string Title() const override { return "UI"; }

    /// The first record of that button, or null.
    const KRButtonContainer* FindButton(const KRButton& button) const;

private:
    std::vector<KRGenerationData> Generate() const override;
};

}  // namespace korvane
