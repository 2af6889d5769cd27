/*
 * Works out where comrades stand round the player and whether a wall cuts a place off; it keeps no
 * state.
 */
#include "game/systems/squad/formation.h"
#include "engine/physics/physics.h"

namespace game {
namespace {

constexpr float kFirstSlotAngle = 45;  // degrees
constexpr int kLeastSlots = 4;
constexpr float kChestHeight = 2;  // metres

}  // namespace

Vec3 FormationSlot(int index, int squadSize, float range) {
    // The minimum keeps quarter turns for small squads and rules out a division by zero. Two
    // comrades stand at 45 and 135 degrees; six stand 60 degrees apart.
    const float turned = static_cast<float>(index) * 360 / static_cast<float>(std::max(squadSize, kLeastSlots));
    const float angle = (kFirstSlotAngle + turned) * kDegToRad;
    return {std::cos(angle) * range, 0, std::sin(angle) * range};
}

std::optional<Vec3> WallBeforeSlot(Vec3 player, Vec3 slotOffset, float range) {
    const LayerMask walls = LayerMask::Named({"Static Environment"});
    // The offset gives only the direction; `range` sets how far the ray looks.
    const auto hit = Physics::Raycast(player + kUp * kChestHeight, slotOffset, range, walls);
    // A hit at the zero point counts as no wall.
    return hit && !IsZero(hit->point) ? std::optional(hit->point) : std::nullopt;
}

}  // namespace game
