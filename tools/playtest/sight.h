#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/rect_transform.h"
#include "korvane/ui/ui_ids.h"
#include "playtest/namespace.h"

// What a player sees of the interface.

namespace playtest {

/// Anything visible that takes clicks.
struct SeenButton {
    Ref<RectTransform> rect;
    std::string id;  ///< Such as "Screens/Lobby/Map"; empty when it has none.
    std::vector<std::string> texts;

    /// Its identifier's path, or else its object's.
    std::string Path() const { return id.empty() ? rect->GetObject().Path() : id; }
    /// By either path, whole or from any "/" on, or by one of its texts in any case.
    bool IsCalled(std::string_view name) const;
    /// Where a finger reaches it; nothing when it is covered.
    std::optional<Vec2> FreePoint() const;
};

/// From the back to the front.
std::vector<SeenButton> VisibleButtons();

/// Its opening animation is over.
bool IsShown(const KRScreen& screen);
std::vector<KRScreen> ShownScreens();

/// Every visible canvas with its texts and buttons, a line each, from the back to the front.
std::string DescribeInterface();

}  // namespace playtest
