#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/services/core/views_service.h"
#include "korvane/core/view.h"

namespace game {

/// One digit, drawn as a picture and as wide as that is.
class CustomDigitView final : public KRView {
public:
    void Setup(int digit);

private:
    KRInject<ViewsService> _views{*this};
    Ref<Image> _digitImage;
    Ref<Image> _digitOutlineImage;
    KR_FIELDS(_digitImage, _digitOutlineImage);
};

/// A number of such digits. Of one that is too long it shows the last.
class CustomNumberControllerView final : public KRView {
public:
    /// The number is not negative.
    void Setup(int number);

private:
    std::vector<Ref<CustomDigitView>> _customDigitViews;  ///< From left to right.
    Ref<SceneObject> _customPointObject;                  ///< Sets off the thousands.
    KR_FIELDS(_customDigitViews, _customPointObject);
};

}  // namespace game
