#pragma once

#include <string>
#include <string_view>

namespace engine {

class Random;

inline constexpr std::string_view kEmptyGuid = "00000000-0000-0000-0000-000000000000";

/// A random (version 4) GUID in lower case. It differs from run to run, so gameplay must not depend on its value.
std::string NewGuid();

/// The same, but repeatable.
std::string NewGuid(Random& random);

/// Whether the text is 32 lower-case hexadecimal digits in groups of 8, 4, 4, 4 and 12.
bool IsGuid(std::string_view text);

}  // namespace engine
