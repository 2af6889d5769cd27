/*
 * Registers the view that tells the player about saving trouble.
 */
#pragma once

namespace engine {
class TypeRegistry;
}

namespace game {

void RegisterSaveNoticeView(engine::TypeRegistry& types);

}  // namespace game
