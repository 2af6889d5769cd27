#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a broadcast: "Game/StartWaves".
struct KREvent : KRKind<KREvent> {
    using KRKind::KRKind;
};

}  // namespace korvane
