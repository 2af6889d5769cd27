#pragma once

#include "engine/ui/text.h"
#include "korvane/core/view.h"
#include "korvane/localization/localization_service.h"

namespace korvane {

/// Shows the text of one key, in whatever the language is.
class KRLocalizationView : public KRView {
protected:
    void PreInit() override;
    void Init() override;
    /// Waits for a service that is not ready yet.
    virtual Task<> UpdateView();

    KRInject<IKRLocalizationService> _localizationService{*this};
    KRLocalizationKey _localizationKey;
    Ref<Text> _textReference;  ///< That of its own object, unless one is given.
    KR_FIELDS(Required(_localizationKey), Optional(_textReference));

private:
    void OnLoaded(const Json&) { KRLocalizationView::PreInit(); }  // So that a missing label is refused at load.
    void SwitchLanguage() { UpdateView(); }
};

}  // namespace korvane
