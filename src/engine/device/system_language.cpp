/*
 * Reduces a locale's name to two forms, with and without its country, and looks for either in one
 * ordered table. Nothing is kept between calls.
 */
#include "engine/device/system_language.h"

#include <utility>

namespace engine {
namespace {

using enum SystemLanguage;

/// The first match holds, so a language with a country stands before the language alone.
constexpr std::pair<std::string_view, SystemLanguage> kLocales[] = {
    {"zh_CN", ChineseSimplified},
    {"zh_SG", ChineseSimplified},
    {"zh_TW", ChineseTraditional},
    {"zh_HK", ChineseTraditional},
    {"af", Afrikaans},
    {"ar", Arabic},
    {"be", Belarusian},
    {"bg", Bulgarian},
    {"bs", SerboCroatian},
    {"ca", Catalan},
    {"cs", Czech},
    {"da", Danish},
    {"de", German},
    {"el", Greek},
    {"en", English},
    {"es", Spanish},
    {"et", Estonian},
    {"eu", Basque},
    {"fi", Finnish},
    {"fo", Faroese},
    {"fr", French},
    {"he", Hebrew},
    {"hi", Hindi},
    {"hr", SerboCroatian},
    {"hu", Hungarian},
    {"id", Indonesian},
    {"is", Icelandic},
    {"it", Italian},
    {"ja", Japanese},
    {"ko", Korean},
    {"lt", Lithuanian},
    {"lv", Latvian},
    {"nb", Norwegian},
    {"nl", Dutch},
    {"nn", Norwegian},
    {"no", Norwegian},
    {"pl", Polish},
    {"pt", Portuguese},
    {"ro", Romanian},
    {"ru", Russian},
    {"sk", Slovak},
    {"sl", Slovenian},
    {"sr", SerboCroatian},
    {"sv", Swedish},
    {"th", Thai},
    {"tr", Turkish},
    {"uk", Ukrainian},
    {"vi", Vietnamese},
    {"zh", Chinese},
    {"C", English},
    {"POSIX", English},
};

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Drops an encoding or modifier: "pt_BR.UTF-8" gives "pt_BR" here and "pt" below. Where no
    // mark is found, substr keeps the whole name.
    const std::string_view withCountry = locale.substr(0, locale.find_first_of(".@"));
    const std::string_view alone = withCountry.substr(0, withCountry.find('_'));
    for (const auto& [name, language] : kLocales) {
        // Both forms are tried on each row, so the table's order decides: "zh_TW" meets its own
        // row before "zh", while "pt_BR" has none and is taken by "pt".
        if (name == withCountry || name == alone) return language;
    }
    // An empty name ends here too, since no row's name is empty.
    return Unknown;
}

}  // namespace engine
