#include "game/views/shell/escape_key_view.h"

#include <optional>

#include "engine/assets/type_registry.h"
#include "engine/device/input.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/ui.h"
#include "game/ids/buttons.h"
#include "korvane/ui/button_view.h"
#include "korvane/ui/screen_view_base.h"
#include "korvane/ui/ui_service.h"

namespace game {
namespace {

/// The desktop's form of the close button of what is in front, or of the pause button in a mission: Escape presses
/// it where a finger would, so it is pressed only where it can be seen and reached.
class EscapeKeyView final : public KRView {
    KRInject<IKRUIService> _uiService{*this};

    void OnUpdate() override {
        if (InputDevice::TakeEscapes() == 0 || !IsInjected()) return;
        const std::vector<const Canvas*> canvases = Ui::Get().CanvasesBackToFront();
        for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
            const Ref<KRScreenView> view = (*canvas)->GetObject().GetComponent<KRScreenView>();
            if (!view || _uiService->GetScreenState(view->Screen()) != KRScreenState::Shown) continue;
            if (const auto point = ReachableCloseButton(*view)) return InputDevice::Tap(*point);
        }
    }

    static std::optional<Vec2> ReachableCloseButton(const KRScreenView& view) {
        const std::string close = fmt::format("{}/Close", view.Screen().Name());
        for (const Ref<ButtonView>& button : view.GetObject().GetComponentsInChildren<ButtonView>()) {
            if (button->Id() != KRButtons::Screens__Game__OpenPause && button->Id().Name() != close) continue;
            if (auto point = FindReachablePoint(RectTransform::Of(button->GetObject()))) return point;
        }
        return {};
    }
};

}  // namespace

void RegisterEscapeKeyView(TypeRegistry& types) { types.Add<EscapeKeyView>(); }

}  // namespace game
