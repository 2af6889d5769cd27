/*
 * Registers the view that turns Escape into a close-button tap.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterEscapeKeyView(engine::TypeRegistry& types);

}  // namespace game
