#include "quiz/quiz.h"

namespace quiz {

Quiz makeQuiz(const std::vector<classwork::VariantRow>&, const calc::NumberFormat&, const QuizOptions&)
{
    throw QuizError("тести для Moodle ще не пишуться");
}

} // namespace quiz
