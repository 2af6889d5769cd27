#pragma once

namespace engine {
class TypeRegistry;
}

namespace korvane {

/// The database, the views and every kind of screen animation.
void RegisterUITypes(engine::TypeRegistry& types);

}  // namespace korvane
