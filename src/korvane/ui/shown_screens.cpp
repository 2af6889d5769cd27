#include "korvane/ui/shown_screens.h"

#include "engine/ui/ui.h"
#include "korvane/ui/screen_view_base.h"

namespace korvane {

std::vector<KRScreen> ShownScreens(const IKRUIService& screens) {
    std::vector<KRScreen> shown;
    for (const Canvas* canvas : Ui::Get().CanvasesBackToFront()) {
        const Ref<KRScreenView> view = canvas->GetObject().GetComponent<KRScreenView>();
        if (view && screens.GetScreenState(view->Screen()) == KRScreenState::Shown) shown.push_back(view->Screen());
    }
    return shown;
}

}  // namespace korvane
