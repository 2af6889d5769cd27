/*
 * Hands out new GUIDs and tells whether an identifier's name counts as none.
 */
#include "korvane/core/type.h"

#include "engine/core/guid.h"
#include "engine/core/text.h"

namespace korvane {

void KRTypeContainer::OnBeforeSave() {
    if (IsBlank(_id)) _id = NewGuid();
}

// The GUID plays no part.
bool KRType::IsNameNone() const { return IsBlank(Name()) || Name() == kNoneName; }

std::string KRType::NewId() { return NewGuid(); }

}  // namespace korvane
