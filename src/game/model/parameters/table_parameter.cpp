/*
 * Turns a parameter's number into the text that the player reads. The reading picks the unit and
 * the number of decimals, and a bonus above 0 gets a plus in front.
 */
#include "game/model/parameters/table_parameter.h"

#include <cmath>

#include "engine/core/format.h"

namespace game {
namespace {

/// At most that many decimals, rounded as shown ("F2" style), without the zeros at the end: "2", "0.16".
std::string Rounded(float value, int decimals) {
    std::string text = ToText(value, "F" + ToText(decimals));
    // Without a point the zeros belong to the whole number: "120" must not become "12".
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative such as -0.001 can round to "-0.00", which is cut down to "-0" above.
    return text == "-0" ? "0" : text;
}

}  // namespace

std::string Show(float value, Reading reading) {
    switch (reading) {
        // Cut towards zero, so -1.75 reads "-1".
        case Reading::Count: return ToText(static_cast<long long>(std::trunc(value)));
        case Reading::Percent: return Rounded(value, 1) + '%';
        case Reading::Seconds: return Rounded(value, 2) + " s";
        case Reading::Metres: return Rounded(value, 2) + " m";
        case Reading::Speed: return Rounded(value, 2) + " m/s";
        case Reading::Degrees: return Rounded(value, 2) + "\u00B0";
        case Reading::Measure: break;
    }
    return Rounded(value, 2);
}

std::string TableParameter::View(int level, Reading reading) const {
    const float value = Get(level);
    return (_isBonus && value > 0 ? "+" : "") + Show(value, reading);
}

}  // namespace game
