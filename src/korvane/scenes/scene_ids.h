#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a scene: "Levels/Lobby".
struct KRScene : KRKind<KRScene> {
    using KRKind::KRKind;
};

/// Names a group of scenes: "Levels".
struct KRScenesGroup : KRKind<KRScenesGroup> {
    using KRKind::KRKind;
};

}  // namespace korvane
