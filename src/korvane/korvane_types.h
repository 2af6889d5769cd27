#pragma once

namespace engine {
class TypeRegistry;
}

namespace korvane {

/// Lets content name the framework's components, databases and graph tasks.
void RegisterKorvaneTypes(engine::TypeRegistry& types);

}  // namespace korvane
