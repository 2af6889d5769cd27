#pragma once

#include "playtest/robot.h"

// What a player who watches no advertisement does with a mission's spoils, back in the lobby.

namespace playtest {

/// Opens the boxes that the missions gave; then from the lobby into the gear station and back: wears the best copy of
/// each slot, merges three alike while any can be, and upgrades the worn gear while the cash and blueprints pay for it,
/// weapon first. Only by taps, and the joystick to walk in; it never taps an offer that plays an advertisement.
void Outfit(Robot& hands);

}  // namespace playtest
