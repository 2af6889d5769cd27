#include "game/views/shell/save_notice_view.h"

#include "engine/assets/type_registry.h"
#include "engine/core/time.h"
#include "game/services/core/save_service.h"
#include "korvane/core/view.h"

namespace game {
namespace {

/// Tells the player, once in a run, that progress cannot be saved, as when the disk is full. The game goes on and
/// keeps trying; what it saves later is kept.
class SaveNoticeView final : public KRView {
    KRInject<ISaveService> _saves{*this};
    Ref<SceneObject> _notice;
    float _showingTime = 8;  // seconds
    KR_FIELDS(Required(_notice), _showingTime);

    float _shownFor = -1;  ///< Negative until it has been shown.

    void PreInit() override { _notice->SetActive(false); }

    void OnUpdate() override {
        if (_shownFor < 0 && !_saves->IsSaving()) {
            _shownFor = 0;
            _notice->SetActive(true);
        } else if (_shownFor >= 0 && _notice->IsActive()) {
            _shownFor += Time::UnscaledDelta();
            if (_shownFor >= _showingTime) _notice->SetActive(false);
        }
    }
};

}  // namespace

void RegisterSaveNoticeView(TypeRegistry& types) { types.Add<SaveNoticeView>(); }

}  // namespace game
