/*
 * Keeps each lighting listed on the stage while it is enabled.
 */
#include "engine/render/lighting.h"

#include "engine/render/stage.h"

namespace engine {

void Lighting::OnEnable() { Stage::Get().lightings.Add(*this); }
void Lighting::OnDisable() { Stage::Get().lightings.Remove(*this); }

}  // namespace engine
