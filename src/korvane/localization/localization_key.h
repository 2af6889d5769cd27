#pragma once

#include "korvane/core/type.h"

namespace korvane {

/// Names a text that every language has its own words for.
struct KRLocalizationKey : KRKind<KRLocalizationKey> {
    using KRKind::KRKind;
};

struct KRLocalizationKeyGroup : KRKind<KRLocalizationKeyGroup> {
    using KRKind::KRKind;
};

}  // namespace korvane
