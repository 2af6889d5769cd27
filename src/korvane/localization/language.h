#pragma once

#include "engine/core/enum.h"
#include "korvane/core/namespace.h"

namespace korvane {

// Saves hold these names, the misspelt ones too.
KR_ENUM(KRLanguage, Russian, English, Turkish, Azerbaijanian, Afrikaans, Basque, Bulgarian, Catalan, Chinese, Czech,
        Danish, Dutch, Faroese, Finnish, Greek, Hungarian, Icelandic, Korean, Norwegian, Polish, SerboCroatian, Slovak,
        Slovenian, Swedish, Thai, Vietnamese, ChineseSimplified, Belarusian, Hebrew, Armenian, Georgian, Estonian,
        French, Kazakh, Kyrgyz, Lithuanian, Latvian, Romanian, Tajick, Turkmen, Ukranian, Uzbek, Spanish, Portuguese,
        Arabian, Indonesian, Japanese, Italian, German, Hindi, Unknown);

}  // namespace korvane
