#include "game/views/shell/save_notice_view.h"

#include <utility>

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "game/services/core/save_service.h"
#include "korvane/core/view.h"

namespace game {
namespace {

using Trouble = Preferences::Trouble;

/// Tells the player when progress cannot be saved and why, then keeps a small sign up for as long as that lasts, and
/// says so when it is saved again. It also says when saved progress that cannot be read is set aside, and, at the
/// start, when what the last game could not save as it ended was kept.
/// The game goes on meanwhile and keeps trying; what it saves later is kept. Nothing of it takes a tap: its canvas lets
/// them through to what lies under it.
class SaveNoticeView final : public KRView {
    KRInject<ISaveService> _saves{*this};
    Ref<SceneObject> _notice;
    std::vector<Ref<SceneObject>> _reasons;  ///< One for each trouble, in the order of Preferences::Trouble.
    Ref<SceneObject> _savedAgain;
    Ref<SceneObject> _sign;  ///< Up while progress is not saved.
    Ref<SceneObject> _kept;
    Ref<SceneObject> _setAside;
    float _showingTime = 8;  // seconds
    KR_FIELDS(Required(_notice), _reasons, Required(_savedAgain), Required(_sign), Required(_kept), Required(_setAside),
              _showingTime);

    Trouble _shownTrouble = Trouble::None;
    float _shownFor = 0;
    bool _isStarted = false;
    int _shownSetAside = 0;
    float _setAsideShownFor = 0;

    void PreInit() override {
        if (_reasons.size() != static_cast<std::size_t>(Trouble::Other)) {
            throw Error(
                fmt::format("SaveNoticeView: 'reasons' names {} objects, one for each trouble: disk full, read "
                            "only, held by another program, not a file, path too long, gone and other",
                            _reasons.size()));
        }
        _notice->SetActive(false);
        _savedAgain->SetActive(false);
        _sign->SetActive(false);
        _kept->SetActive(false);
        _setAside->SetActive(false);
    }

    void OnUpdate() override {
        if (!std::exchange(_isStarted, true)) _kept->SetActive(_saves->HasTakenInUnsaved());
        _shownFor += Time::UnscaledDelta();
        _setAsideShownFor += Time::UnscaledDelta();
        if (const int setAside = _saves->GetSetAsideCount(); setAside != _shownSetAside) {
            _shownSetAside = setAside;
            _setAsideShownFor = 0;
            _setAside->SetActive(true);
        }
        if (_setAsideShownFor >= _showingTime) _setAside->SetActive(false);
        if (const Trouble trouble = _saves->GetTrouble(); trouble != _shownTrouble) Show(trouble);
        if (_shownFor >= _showingTime) {
            _notice->SetActive(false);
            _savedAgain->SetActive(false);
            _kept->SetActive(false);
        }
    }

    void Show(Trouble trouble) {
        const bool isSavedAgain = trouble == Trouble::None;
        _shownTrouble = trouble;
        _shownFor = 0;
        _notice->SetActive(!isSavedAgain);
        for (std::size_t i = 0; i < _reasons.size(); ++i)
            _reasons[i]->SetActive(static_cast<std::size_t>(trouble) == i + 1);
        _savedAgain->SetActive(isSavedAgain);
        _kept->SetActive(false);
        _sign->SetActive(!isSavedAgain);
    }
};

}  // namespace

void RegisterSaveNoticeView(TypeRegistry& types) { types.Add<SaveNoticeView>(); }

}  // namespace game
