#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/services/core/saved.h"
#include "korvane/tags/tag.h"

namespace game {

/// Rolls with pity: one of chance p cannot fail more than about 1/p times in a row, even across restarts.
class DropChanceService final : public IKRService {
public:
    /// Holds "id/Group/Tag__type--failures" for each counter, joined by "|".
    static constexpr std::string_view kDropChanceKey = "DropChance";

    /// Failures are counted for each tag and `type`, which names the caller. The chance is a fraction.
    bool CheckGuaranteedRandom(const KRTag& tag, std::string_view type, float startChance);
    /// One roll after `currentPassValue` failures.
    static bool HasGuaranteedRandom(float startChance, int currentPassValue);

private:
    struct Counter {
        KRTag tag;
        std::string type;
        int failures = 0;
    };

    void Init() override;
    /// Reads the counters from the saved text.
    void Parse();
    void Restore(std::string_view record);
    void Save();
    Counter* Find(const KRTag& tag, std::string_view type);

    KRInject<ISaveService> _saveService{*this};
    Saved<std::string> _saved{std::string(kDropChanceKey)};
    std::vector<Counter> _entityToChanceCount;  ///< As `_saved` has them.
};

}  // namespace game
