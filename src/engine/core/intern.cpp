#include "engine/core/intern.h"

#include <string>
#include <unordered_set>

namespace engine {

const char* Intern(std::string_view text) {
    static std::unordered_set<std::string> texts;
    return texts.emplace(text).first->c_str();
}

}  // namespace engine
