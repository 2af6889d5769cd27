#pragma once

#include <string>

#include "engine/core/signal.h"
#include "korvane/core/service.h"
#include "korvane/localization/language.h"
#include "korvane/localization/localization_key.h"

namespace korvane {

/// Every lookup that finds nothing answers kUnknownKey. One that needs time to be ready is an IKRInitializable too.
class IKRLocalizationService : public IKRService {
public:
    static constexpr const char* kUnknownKey = "UNKNOWN KEY";

    Signal<KRLanguage> OnSwitchLanguage;

    virtual KRLanguage GetCurrentLanguage() const = 0;
    virtual std::string GetTextByKey(const KRLocalizationKey& key) const = 0;
    /// By the key's name without its group.
    virtual std::string GetTextByKey(std::string_view key) const = 0;
    virtual std::string GetTextByKey(const KRLocalizationKey& key, KRLanguage language) const = 0;
};

}  // namespace korvane
