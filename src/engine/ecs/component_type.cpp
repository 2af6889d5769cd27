/*
 * Names a component type, testing for none first because that record's type is null.
 */
#include "engine/ecs/component_type.h"

#include "engine/core/type_name.h"

namespace engine {

std::string ComponentType::Name() const { return IsNone() ? "None" : TypeName(*_record->type); }

}  // namespace engine
