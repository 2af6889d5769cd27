/*
 * Puts the words of one key on a label once the localization service is ready, and again at each
 * switch of language.
 */
#include "korvane/localization/localization_view.h"

#include "engine/core/wait.h"

namespace korvane {

void KRLocalizationView::PreInit() {
    if (!_textReference) _textReference = GetObject().Require<Text>();
}

void KRLocalizationView::Init() {
    // Dropping the earlier subscription first leaves one handler when Init runs again.
    _localizationService->OnSwitchLanguage.Unsubscribe(*this, &KRLocalizationView::SwitchLanguage);
    _localizationService->OnSwitchLanguage.Subscribe(*this, &KRLocalizationView::SwitchLanguage);
    UpdateView();
}

Task<> KRLocalizationView::UpdateView() {
    // A service that is no IKRInitializable counts as ready, so the wait ends at its first check.
    const auto* loading = dynamic_cast<const IKRInitializable*>(&*_localizationService);
    co_await WaitUntil([loading] { return !loading || loading->IsInitialized(); });
    _textReference->SetText(_localizationService->GetTextByKey(_localizationKey));
}

}  // namespace korvane
