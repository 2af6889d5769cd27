/*
 * Looks levels up in the campaign's own sequence, which is read from the project's JSON at the
 * first question and kept for the rest of the run.
 */
#include "support/campaign.h"

#include <fstream>
#include <sstream>
#include <string>

#include "engine/assets/json.h"

namespace test {
namespace {

constexpr const char* kLevels = "content/databases/levels.json";  // Tests run in the project's root.

const std::vector<engine::Json>& Sequence() {
    // Static because the list returned refers into it; a local would be gone by then.
    static const engine::Json levels = [] {
        std::ifstream file(kLevels);
        if (!file) engine::Fail("cannot read {}", kLevels);
        return engine::Json::Parse((std::ostringstream() << file.rdbuf()).str(), kLevels);
    }();
    return levels.At("levelsSequence").Items();
}

}  // namespace

// When a name occurs twice, the first place counts.
int CampaignIndexOf(std::string_view levelName) {
    const auto& sequence = Sequence();
    for (std::size_t index = 0; index < sequence.size(); ++index) {
        if (sequence[index].AsString() == levelName) return static_cast<int>(index);
    }
    engine::Fail("The sequence of {} has no level '{}'", kLevels, levelName);
}

int CampaignLength() { return static_cast<int>(Sequence().size()); }

}  // namespace test
