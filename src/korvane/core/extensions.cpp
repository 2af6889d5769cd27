/*
 * Formats numbers, times and URLs, averages positions, and draws random numbers from the engine's
 * gameplay generator.
 */
#include "korvane/core/extensions.h"

#include <numeric>

#include "engine/core/format.h"
#include "engine/core/text.h"
#include "engine/engine.h"

namespace korvane {
namespace {

std::string WithSeparators(int number) {
    std::string text = ToText(number);
    const int firstDigit = number < 0 ? 1 : 0;
    // Works from the right, so earlier insertions do not shift later ones: 1234567 is cut at 4,
    // then at 1. The bound keeps "-123" from becoming "-,123".
    for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(text.begin() + at, ',');
    return text;
}

std::string Shortened(double number, std::string_view style, char suffix) {
    std::string text = ToText(number, style);
    // "12.50" becomes "12.5" and "12.00" becomes "12". The style must print decimals, or the zeros
    // of a whole number would go too.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text + suffix;
}

}  // namespace

Vec3 GetCenterPoint(std::span<const Vec3> points) {
    if (points.empty()) Fail("No points have no centre");
    return std::accumulate(points.begin(), points.end(), kZero) / static_cast<float>(points.size());
}

Vec3 GetCenterPoint(std::span<const Ref<SceneObject>> objects) {
    std::vector<Vec3> points;
    for (const Ref<SceneObject>& object : objects) points.push_back(object->Position());
    return GetCenterPoint(points);
}

// Negative numbers fail every threshold and keep all their digits: -50000 gives "-50,000".
std::string FormatNumber(int num) {
    if (num >= 100'000'000) return Shortened(num / 1e6, "F1", 'M');
    if (num >= 1'000'000) return Shortened(num / 1e6, "F2", 'M');
    if (num >= 100'000) return Shortened(num / 1e3, "F1", 'k');
    if (num >= 10'000) return Shortened(num / 1e3, "F2", 'k');
    return WithSeparators(num);
}

std::string FormatTime(float time, bool hourInclude) {
    // Fractions are cut off. 3725 gives "01h 02m 05s", or "62m 05s" without hours.
    const int seconds = static_cast<int>(time);
    if (hourInclude) return Format("{0:00}h {1:00}m {2:00}s", seconds / 3600, seconds / 60 % 60, seconds % 60);
    return seconds < 60 ? Format("{0:0}s", seconds % 60) : Format("{0:00}m {1:00}s", seconds / 60, seconds % 60);
}

std::string MyEscapeURL(std::string_view url) { return ReplaceAll(EscapeUrl(url), "+", "%20"); }

float GetRandomFloatWithStep(int min, int max, float step) {
    // The draw is made in whole steps: 0 to 2 by 0.5 draws 0 to 3, which gives 0 to 1.5.
    const auto steps = [step](int bound) { return static_cast<int>(static_cast<float>(bound) / step); };
    return step * static_cast<float>(Engine::Get().GameplayRandom().RangeExclusive(steps(min), steps(max)));
}

int detail::RandomBelow(int bound) { return Engine::Get().GameplayRandom().RangeExclusive(0, bound); }

}  // namespace korvane
