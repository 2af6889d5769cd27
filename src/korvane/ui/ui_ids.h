#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a screen or a popup: "Screens/Lobby".
struct KRScreen : KRKind<KRScreen> {
    using KRKind::KRKind;
};

/// Names a button of a screen: "Screens/Lobby/Shop".
struct KRButton : KRKind<KRButton> {
    using KRKind::KRKind;
};

/// Names a toggle of a screen.
struct KRToggle : KRKind<KRToggle> {
    using KRKind::KRKind;
};

}  // namespace korvane
