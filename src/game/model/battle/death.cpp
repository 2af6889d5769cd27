/*
 * Records a ragdoll's resting pose on load and puts the bones back into it on a pool reset.
 */
#include "game/model/battle/death.h"

#include "engine/assets/json.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene_object.h"

namespace game {

void Ragdoll::PoolReset(const Ragdoll& authored) const {
    for (std::size_t i = 0; i < authored.bones.size(); ++i) {
        Rigidbody& bone = *authored.bones[i];
        // Physics lets go of the bone first, so that the simulation does not fight the pose set
        // below.
        if (!bone.IsKinematic()) bone.SetKinematic(true);
        bone.GetObject().SetLocalPosition(authored._initialBonesPositions[i]);
        bone.GetObject().SetLocalRotation(authored._initialBonesRotations[i]);
    }
    // Comes after the loop, so this position wins even if the root is itself a bone.
    authored.root->SetPosition(authored.parent->Position() + kUp);
}

void Ragdoll::OnLoaded(const Json& source) {
    if (_initialBonesPositions.empty() && _initialBonesRotations.empty()) {
        for (const Ref<Rigidbody>& bone : bones) {
            _initialBonesPositions.push_back(bone->GetObject().LocalPosition());
            _initialBonesRotations.push_back(bone->GetObject().LocalRotation());
        }
    }
    // Giving only one list fails too: 11 bones with 11 positions and no rotations stop here.
    if (_initialBonesPositions.size() != bones.size() || _initialBonesRotations.size() != bones.size())
        source.Fail("A ragdoll needs one position and one rotation for each of its {} bones", bones.size());
}

}  // namespace game
