#include "engine/core/ref.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace engine {

void detail::FailDeadRef(const std::type_info& type, bool wasSet) {
    if (wasSet) Fail("The {} has been destroyed", TypeName(type));
    Fail("The reference to a {} is empty", TypeName(type));
}

}  // namespace engine
