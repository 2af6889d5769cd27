#pragma once

#include "game/ids/namespace.h"

namespace engine {
class TypeRegistry;
}

namespace game {

/// The parts of a comrade's card.
void RegisterComradeCardViews(TypeRegistry& types);
/// The collection of comrades and the squad's deck.
void RegisterComradeCollectionViews(TypeRegistry& types);
/// The selected comrade's panel, its parameters and its upgrade.
void RegisterComradeInfoViews(TypeRegistry& types);

}  // namespace game
