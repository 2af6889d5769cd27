#include "game/model/parameters/table_parameter.h"

#include <cmath>

#include "engine/core/format.h"

namespace game {

std::string TableParameter::GetParameterView(int level) const { return ToText(std::round(Get(level) * 100) / 100); }

}  // namespace game
