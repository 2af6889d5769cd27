/*
 * Labels that put a localized text on screen, and the registration of the text views. The additive
 * and replace views let their base write the translation first and then edit what it wrote. The
 * wait view stands apart from that base and looks up the localization service by itself once the
 * container exists.
 */
#include "engine/assets/type_registry.h"
#include "engine/core/text.h"
#include "engine/core/wait.h"
#include "game/views/common/common_views.h"
#include "game/views/common/curved_text.h"
#include "game/views/common/custom_number_view.h"
#include "game/views/common/text_animation.h"
#include "korvane/core/context_root.h"
#include "korvane/localization/localization_view.h"

namespace game {
namespace {

class KRLocalizationAdditiveView final : public KRLocalizationView {
    std::string _startString;
    std::string _endString;
    KR_DERIVED_FIELDS(KRLocalizationView, _startString, _endString);

    Task<> UpdateView() override {
        co_await KRLocalizationView::UpdateView();
        // Reads back what the base has just written, so the wait above must be over first;
        // otherwise the base's text would replace the added strings.
        _textReference->SetText(_startString + _textReference->GetText() + _endString);
    }
};

class KRLocalizationReplaceView final : public KRLocalizationView {
    std::string _replaceString;
    std::string _newString;
    KR_DERIVED_FIELDS(KRLocalizationView, Required(_replaceString), _newString);

    Task<> UpdateView() override {
        co_await KRLocalizationView::UpdateView();
        // Works on the translated text, so `_replaceString` has to occur in each language where
        // the replacement is wanted.
        _textReference->SetText(ReplaceAll(_textReference->GetText(), _replaceString, _newString));
    }
};

/// For a label that is there before the services are. It keeps the language that it finds.
class KRLocalizationWaitView final : public Component {
    KRLocalizationKey _localizationKey;
    Ref<Text> _textReference;  ///< That of its own object, unless one is given.
    KR_FIELDS(Required(_localizationKey), Optional(_textReference));

    void OnWake() override {
        if (!_textReference) _textReference = GetObject().Require<Text>();
    }

    void OnFirstRun() override { UpdateView(); }

    Task<> UpdateView() {
        co_await WaitUntil([] { return KRContextRoot::HasContainer(); });
        const auto* localization = KRContextRoot::Container().Resolve<IKRLocalizationService>();
        if (!localization) Fail("No localization service is bound");
        // A service that is not an IKRInitializable gives null here and counts as ready.
        const auto* loading = dynamic_cast<const IKRInitializable*>(localization);
        co_await WaitUntil([loading] { return !loading || loading->IsInitialized(); });
        _textReference->SetText(localization->GetTextByKey(_localizationKey));
    }
};

}  // namespace

void RegisterTextViews(TypeRegistry& types) {
    // The first three classes are local to this file, so they can only be registered here.
    types.Add<KRLocalizationAdditiveView, KRLocalizationReplaceView, KRLocalizationWaitView, CurvedText,
              CustomDigitView, CustomNumberControllerView, StatElement>();
}

}  // namespace game
