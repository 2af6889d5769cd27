#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a world: "Default".
struct KREcsWorld : KRKind<KREcsWorld> {
    using KRKind::KRKind;
};

}  // namespace korvane
