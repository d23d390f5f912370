#pragma once

// The students' own variants as GIFT, the text format of "Банк питань →
// Імпорт → GIFT": for each student a "$CATEGORY:" line, then a numerical
// question per result ({#answer:margin}), blank lines between. UTF-8 without
// a byte-order mark; the texts are HTML ("[html]"), so that a name is shown
// as written.

#include "calc/extended.h"
#include "quiz/categories.h"
#include "quiz/quiz_results.h"

#include <string>
#include <vector>

namespace quiz {

std::string ownVariantsGift(const std::vector<StudentPlace>& places, const std::vector<QuizResult>& results,
                            const calc::Extended& tolerance);

} // namespace quiz
