/*
 * Raises the error for an empty slot, naming the type it asks for.
 */
#include "korvane/core/injectable.h"

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace korvane {

void KRInjectionSlot::FailEmpty() const { Fail("No {} has been injected", TypeName(*_query.type)); }

}  // namespace korvane
