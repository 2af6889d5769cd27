/*
 * Turns animation parameter names into integer keys at compile time, so code can refer to a
 * parameter by number without hashing its name while the game runs. Each constant is the signed
 * CRC-32 of a string spelled exactly like the constant itself, so a misspelt constant fails to
 * compile, whereas a wrong string would just give a different number.
 */
#pragma once

#include "engine/core/crc32.h"
#include "game/ids/namespace.h"

namespace game {

/// The parameters of the animation controllers. Case matters: `State` and `state` are two.
struct AnimatorHashStrings {
    // The string, not the constant's name, decides the value. It must match the controller's
    // parameter letter for letter, so change both together or the key no longer refers to it.
    static constexpr int reaction_strong = SignedCrc32("reaction_strong");
    static constexpr int reation_salute = SignedCrc32("reation_salute");
    static constexpr int reaction_taunt = SignedCrc32("reaction_taunt");
    static constexpr int reaction_rallying = SignedCrc32("reaction_rallying");
    // The int is a key and says nothing of the parameter's own type or value.
    static constexpr int MoveSpeed = SignedCrc32("MoveSpeed");
    static constexpr int SideDirection = SignedCrc32("SideDirection");
    static constexpr int IsAttack = SignedCrc32("IsAttack");
    static constexpr int AttackSpeed = SignedCrc32("AttackSpeed");
    static constexpr int IsReloading = SignedCrc32("IsReloading");
    static constexpr int ReloadingSpeed = SignedCrc32("ReloadingSpeed");
    static constexpr int LegKick = SignedCrc32("LegKick");
    static constexpr int IsRopeSliding = SignedCrc32("IsRopeSliding");
    static constexpr int Drink = SignedCrc32("Drink");
    static constexpr int Jump = SignedCrc32("Jump");
    static constexpr int Death = SignedCrc32("Death");
    static constexpr int Emergence = SignedCrc32("Emergence");
    static constexpr int StartDash = SignedCrc32("StartDash");
    static constexpr int StopDash = SignedCrc32("StopDash");
    static constexpr int UpgradeTrigger = SignedCrc32("UpgradeTrigger");
    static constexpr int State = SignedCrc32("State");
    static constexpr int MeleeAttack = SignedCrc32("MeleeAttack");
    static constexpr int IsLock = SignedCrc32("IsLock");
    // Differs from the earlier constant in the case of one letter, which is enough to give another
    // hash, so the two cannot stand in for each other.
    static constexpr int state = SignedCrc32("state");
    static constexpr int StartSpin = SignedCrc32("StartSpin");
    static constexpr int StopSpin = SignedCrc32("StopSpin");
    static constexpr int Hide_t = SignedCrc32("Hide_t");
    static constexpr int Start_t = SignedCrc32("Start_t");
    static constexpr int Open_t = SignedCrc32("Open_t");
    static constexpr int Reset_t = SignedCrc32("Reset_t");
    static constexpr int open = SignedCrc32("open");
    static constexpr int IsTransportation = SignedCrc32("IsTransportation");
    static constexpr int Speed = SignedCrc32("Speed");
    static constexpr int IsOpened = SignedCrc32("IsOpened");
};

}  // namespace game
