/*
 * Fits the interface to the device with two views. One ties its rectangle's anchors to the safe
 * area and looks for changes in each update; the other chooses once, at its start, which side of
 * the screen its canvas is scaled by. Both are hidden in this source file and reach the type
 * registry through the function at its end.
 */
#include "engine/assets/type_registry.h"
#include "engine/device/screen.h"
#include "engine/ui/canvas.h"
#include "game/services/core/screen_geometry.h"
#include "game/views/common/common_views.h"
#include "korvane/core/debug.h"
#include "korvane/core/view.h"

namespace game {
namespace {

/// Keeps its rectangle, whose parent fills the screen, clear of notches and system bars.
class SafeAreaView final : public KRView {
    bool _conformX = true;
    bool _conformY = true;
    bool _logging = false;
    KR_FIELDS(_conformX, _conformY, _logging);

    Ref<RectTransform> _panel;
    Rect _lastSafeArea;
    Vec2 _lastScreenSize;  ///< The orientation follows from it.

    void PreInit() override {
        _panel = GetObject().GetComponent<RectTransform>();
        if (_panel) return Refresh();
        KRDebug::LogError("{0} has no rectangle to fit to the safe area", GetObject().Name());
        GetObject().Destroy();
    }

    void OnUpdate() override {
        if (_panel) Refresh();
    }

    void Refresh() {
        // The size is compared too, because the anchors are fractions of it: the same safe area on
        // another size needs new ones.
        if (Screen::SafeArea() == _lastSafeArea && Screen::Size() == _lastScreenSize) return;
        _lastSafeArea = Screen::SafeArea();
        _lastScreenSize = Screen::Size();
        Apply(Conformed(_lastSafeArea));
    }

    Rect Conformed(const Rect& safe) const {
        // An axis that does not conform takes its extent from the whole screen instead.
        const Rect across = _conformX ? safe : Screen::Area();
        const Rect up = _conformY ? safe : Screen::Area();
        return {across.x, up.y, across.width, up.height};
    }

    void Apply(const Rect& area) {
        // On a screen of 1000 by 2000, a safe area from y = 100 with a height of 1800 gives
        // anchors from 0.05 to 0.95 upwards.
        const Vec2 min = area.Min() / Screen::Size();
        const Vec2 max = area.Max() / Screen::Size();
        // Negative fractions, or the NaN that 0 / 0 gives, fail this test and leave the anchors as
        // they were.
        if (min.x >= 0 && min.y >= 0 && max.x >= 0 && max.y >= 0) _panel->SetAnchors(min, max);
        if (!_logging) return;
        KRDebug::Log("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                     GetObject().Name(), area.x, area.y, area.width, area.height, Screen::Width(), Screen::Height());
    }
};

/// Scales its canvas by the height on a tablet, and by the width on anything else.
class CanvasScalerView final : public KRView {
    void PreInit() override { GetObject().Require<Canvas>().SetMatch(IsTablet() ? 1 : 0); }
};

}  // namespace

void RegisterDeviceLayoutViews(TypeRegistry& types) { types.Add<SafeAreaView, CanvasScalerView>(); }

}  // namespace game
