#pragma once

#include <string_view>

#include "engine/core/enum.h"

namespace engine {

KR_ENUM(SystemLanguage, Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
        English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
        Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian, Slovak,
        Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi,
        Unknown);

/// The language of a locale's name, such as "pt_BR.UTF-8". The neutral locale "C" is English.
SystemLanguage LanguageOfLocale(std::string_view locale);

}  // namespace engine
