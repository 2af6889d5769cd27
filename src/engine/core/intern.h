#pragma once

#include <string_view>

namespace engine {

/// The process's one copy of a text, which is never freed. For names, of which there are only so many.
const char* Intern(std::string_view text);

}  // namespace engine
