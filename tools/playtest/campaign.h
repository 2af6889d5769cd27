#pragma once

#include <filesystem>

#include "playtest/robot.h"

namespace playtest {

/// Plays on from the save until mission `last` is won, as a player would: through the lobby and the map into the
/// current level, the bot in the mission, and the result back out; a lost mission is refused its revive and played
/// again. With `shots`, leaves there a picture of each screen the first time it shows, and of each mission's end.
void PlayCampaign(Robot& hands, int last, const std::filesystem::path& shots);

}  // namespace playtest
