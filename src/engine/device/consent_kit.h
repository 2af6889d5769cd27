#pragma once

#include <optional>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/enum.h"

namespace engine {

KR_ENUM(ConsentStatus, Unknown, NotRequired, Required, Obtained);
KR_ENUM(PrivacyOptionsRequirement, Unknown, NotRequired, Required);

/// Gathers the privacy consent that the player's region requires. It answers on the main thread, perhaps in the call.
class ConsentKit {
public:
    /// Takes the error, if there was one.
    using Answer = Callback<std::optional<std::string>>;

    static ConsentKit& Get();
    virtual ~ConsentKit() = default;

    /// Both are unknown until an update has succeeded.
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptions() const = 0;

    virtual void RequestUpdate(Answer onUpdated) = 0;
    /// Answers also when no form is required.
    virtual void ShowFormIfRequired(Answer onDismissed) = 0;
    virtual void ShowPrivacyOptionsForm(Answer onDismissed) = 0;
};

}  // namespace engine
