#pragma once

namespace game {

/// Throws a ContentError that names, where its record is written, each type of gear that the player could not be seen
/// with: one that has no figure on the player whose `stuff` is its own, or more than one, and one without its look as
/// a pickup in templates/pickups/gear. A type without a figure would leave the player empty-handed, or bare.
void CheckGearLooks();

}  // namespace game
