#pragma once

#include <optional>

#include "playtest/robot.h"

// What a player does around a mission, for the campaign and the tests alike.

namespace playtest {

struct Entering {
    /// The level by its place in the sequence, chosen through the level service as a prepared save would, even when
    /// the map shows it closed. Without it, the level that the map offers.
    std::optional<int> level;
    /// An extra level by its place among them, chosen likewise in place of one of the sequence.
    std::optional<int> extra;
    float lookingTime = 0;  ///< Seconds before each tap, while the screen's panels slide and fill in.
};

/// From the lobby, by the map and the level's panel, into the mission.
void EnterLevel(Robot& hands, const Entering& how = {});

/// From the end of a mission, through its revive offer if it was lost, and its result, back to the lobby. A request
/// for a rating on the way is closed.
void LeaveMission(Robot& hands, MissionOutcome outcome, float lookingTime = 0);

/// Walks up for `walk` seconds and stands there until a death or the alarm ends the stand.
void StandUntilBeaten(Robot& hands, float walk = 0);

}  // namespace playtest
