/*
 * Checks that lowerCase lowers Latin and Cyrillic capitals, leaves other letters and signs as they
 * are, keeps ill-formed bytes, and gives empty for empty.
 */
#include "text/letter_case.h"

#include <gtest/gtest.h>

TEST(LetterCase, LatinAndUkrainianCapitalsInLowerCaseAndNothingElse)
{
    for (const auto& [given, lower] : {std::pair{"N_NOM", "n_nom"}, {"Студент", "студент"},
                                       {"ҐЄІЇ ЩЬЮЯ АБВ", "ґєії щьюя абв"}, {"Ѐ Џ Ё", "ѐ џ ё"},
                                       {"об/хв, M (Н·м)", "об/хв, m (н·м)"}, {"ß µ Ω ґ", "ß µ Ω ґ"},
                                       {"A\xFF\xE2\x82Я", "a\xFF\xE2\x82я"}, {"", ""}})
        EXPECT_EQ(text::lowerCase(given), lower) << given;
}
