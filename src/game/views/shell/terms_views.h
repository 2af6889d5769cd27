#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The gate before the game loads: the consent that the player's region requires, then the terms of use.
/// It disables itself to let the player through.
class TermsAndATTView final : public Component {
public:
    /// The saved integer that is 1 once the terms have been accepted.
    static constexpr std::string_view TermsAcceptedKey = "UserAcceptTerms";

    Task<> Check();

private:
    void GatherConsent();
    void OnConsentInfoUpdated(const std::optional<std::string>& error);
    void OnFormDismissed(const std::optional<std::string>& error);
    void TryShowTermsPanel();
    void OnEventOnAcceptClick();

    bool _isConsentHandled = false;
    KR_FIELDS();
};

/// The gate, its popup, and the button that reopens the privacy options.
void RegisterTermsViews(TypeRegistry& types);

}  // namespace game
