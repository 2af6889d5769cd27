#pragma once

#include <vector>

#include "engine/core/list.h"
#include "game/ids/namespace.h"
#include "korvane/core/database.h"
#include "korvane/tags/tag.h"

namespace game {

struct VibrationData {
    KRTag tag;  ///< An entry without one answers for every tag, and so hides the entries after it.
    int presetType = 0;
    KR_FIELDS(tag, presetType);
};

class VibrationsDatabase final : public KRDatabase {
public:
    std::vector<VibrationData> vibrationsData;
    KR_FIELDS(vibrationsData);

    std::string Title() const override { return "Vibrations"; }

    /// The first entry that matches, or else preset 0.
    VibrationData GetVibrationData(const KRTag& tag) const {
        const auto* found = FindFirst(vibrationsData, [&](const VibrationData& data) { return HasTag(data.tag, tag); });
        return found ? *found : VibrationData();
    }
};

}  // namespace game
