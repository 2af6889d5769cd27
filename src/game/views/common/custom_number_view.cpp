/*
 * Shows a number in a fixed row of digit views, aligned to the right, with the unused ones
 * switched off.
 */
#include "game/views/common/custom_number_view.h"

#include "engine/core/format.h"
#include "engine/core/list.h"
#include "korvane/core/context_root.h"

namespace game {

void CustomDigitView::Setup(int digit) {
    if (!IsInjected()) KRContextRoot::Container().InjectMembers(*this);  // It may never have been active.
    RectTransform& rect = RectTransform::Of(GetObject());
    rect.SetWidth(rect.Height() * _views->GetCustomDigitWidthMultiplier(digit));
    _digitImage->SetSprite(_views->GetCustomDigitSprite(digit));
    _digitOutlineImage->SetSprite(_views->GetCustomDigitOutline(digit));
}

void CustomNumberControllerView::Setup(int number) {
    const std::string digits = ToText(number);
    // For 42 in five views it starts at -3, so three are hidden before the 4 and the 2. For 12345
    // in four it starts at 1 and shows 2345.
    int place = Count(digits) - Count(_customDigitViews);
    for (const Ref<CustomDigitView>& view : _customDigitViews) {
        view->GetObject().SetActive(place >= 0);
        if (place >= 0) view->Setup(digits[place] - '0');
        ++place;
    }
    _customPointObject->SetActive(digits.size() > 3);
}

}  // namespace game
