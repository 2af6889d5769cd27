#pragma once

#include <string_view>

namespace test {

/// The place of a level in the sequence of the real campaign, by its name in content/databases/levels.json, so that
/// a test holds however the sequence is ordered. Throws for a level that the sequence lacks.
int CampaignIndexOf(std::string_view levelName);

/// How many levels that sequence has.
int CampaignLength();

}  // namespace test
