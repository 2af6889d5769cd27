#pragma once

#include <filesystem>
#include <functional>

#include <glm/vec2.hpp>

#include "playtest/robot.h"

namespace playtest {

/// What the player does with a mission's spoils back in the lobby.
enum class Spending {
    Outfit,  ///< Wears, merges and upgrades gear, as Outfit does.
    None,    ///< Keeps the squad as the first mission found it.
};

/// Plays on from the save until mission `last` is won, as a player would: through the lobby and the map into the
/// current level, the bot in the mission, and the result back out; a lost mission is refused its revive and played
/// again. With `shots`, leaves there a picture of each screen the first time it shows, and of each mission's end.
/// Each mission's outcome goes to the standard error, with the cash and worn gear that the squad had in it.
void PlayCampaign(Robot& hands, int last, const std::filesystem::path& shots = {},
                  Spending spending = Spending::Outfit);

/// Starts the game on a fresh save at `size` and plays the campaign up to mission `last`, showing `look` every frame
/// that has a world, for a test that watches what a first game shows.
void WatchCampaign(glm::ivec2 size, int last, const std::function<void(GameRun&)>& look);

}  // namespace playtest
