#include "engine/core/guid.h"

#include <algorithm>
#include <random>

#include "engine/math/random.h"

namespace engine {
namespace {

constexpr std::string_view kDigits = "0123456789abcdef";

template <class DrawBits>
std::string MakeGuid(DrawBits draw) {
    std::string guid = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : guid) {
        if (c == 'x') c = kDigits[draw() % 16];
        if (c == 'y') c = kDigits[8 + draw() % 4];
    }
    return guid;
}

}  // namespace

std::string NewGuid() { return MakeGuid(std::random_device()); }

std::string NewGuid(Random& random) {
    return MakeGuid([&] { return random.Bits(); });
}

bool IsGuid(std::string_view text) {
    return std::ranges::equal(
        text, kEmptyGuid, [](char c, char shape) { return shape == '-' ? c == '-' : kDigits.find(c) != kDigits.npos; });
}

}  // namespace engine
