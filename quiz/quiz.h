#pragma once

// Moodle quizzes of a group's motors, for the command line and the page
// alike: the rows of a class list, calculated as the batch calculates them,
// become one file that a teacher imports into Moodle's question bank.
//
//   rows --classwork::calculateRow--> motors --> questions --> Moodle XML or GIFT
//
// Two quizzes:
// - randomised: one category with a calculated question per result (W ном.,
//   W синхр., М ном., S ном., S кр. and M at the chosen slips), all drawing
//   from the same synchronised datasets {Pn}, {nn}, {n0}, {Mmax} whose items
//   are the group's motors, so that a student gets one motor, the same in
//   every question. Moodle XML only.
// - the students' own: a category per group and student holding that
//   student's motor, its results to fill in (a Cloze question in Moodle XML,
//   numerical questions in GIFT), answered by the program's own texts.
//
// Rows that cannot be calculated are left out and told as the batch tells
// them. Numbers in the file are always written with ".", whatever the list's
// separator. The same rows and options give the same bytes.

#include "calc/extended.h"
#include "calc/number_text.h"
#include "classwork/variant_file.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace quiz {

// A quiz that cannot be made (too many motors, none at all, a slip the table
// has not, a tolerance out of range, GIFT for the randomised quiz); the
// message says why, in Ukrainian.
// The rows left out before it, if any, come with it.
class QuizError : public std::runtime_error {
public:
    explicit QuizError(const std::string& message, std::vector<std::string> failures = {})
        : std::runtime_error(message), m_failures(std::move(failures))
    {
    }
    // "рядок 4: <why>" for each row left out
    const std::vector<std::string>& failures() const { return m_failures; }

private:
    std::vector<std::string> m_failures;
};

enum class QuizKind { randomised, ownVariants };
enum class QuizFormat { moodleXml, gift };

// Moodle takes at most this many items in a dataset.
inline constexpr std::size_t mostMotors = 100;

// The format a file name asks for, by its extension in any case: ".xml",
// ".gift"; nothing for another.
std::optional<QuizFormat> quizFormatOf(std::string_view fileName);

// The relative tolerance a student who rounds as the worked solution does
// always meets and a wrong formula never does (measured: the README's table).
calc::Extended defaultTolerance();

// A tolerance given in per cent ("0,5" -> 0.005), read in `format` as the
// windows read their fields; raises QuizError for one that is not a number
// or not above 0 and below 100.
calc::Extended readTolerance(std::string_view percent, const calc::NumberFormat& format);

// The tolerance in per cent as the help shows it: 0.0008 -> "0,08".
std::string tolerancePercentText(const calc::Extended& tolerance, const calc::NumberFormat& format);

// The table rows (1 ... 20: 0,05 ... 1,00) whose torque the quiz asks for
// unless the teacher chooses: 0,10, 0,30, 0,60 and 1,00.
std::vector<std::size_t> defaultSlipRows();

// Slips separated by ";" as the table's headers give them, read in `format`
// ("0,1;0,3;0,6;1" -> rows 2, 6, 12, 20), in the order given, each once;
// raises QuizError for a text that is no slip of the table's twenty.
std::vector<std::size_t> readSlipRows(std::string_view slips, const calc::NumberFormat& format);

// The slips of `rows` as readSlipRows reads them back, for a field or a
// help to show: rows 2, 6, 12, 20 -> "0,10;0,30;0,60;1,00".
std::string slipRowsText(const std::vector<std::size_t>& rows, const calc::NumberFormat& format);

struct QuizOptions {
    QuizKind kind = QuizKind::randomised;
    QuizFormat format = QuizFormat::moodleXml;
    calc::Extended tolerance = defaultTolerance(); // relative
    std::vector<std::size_t> slipRows = defaultSlipRows();
};

struct Quiz {
    std::string file;                  // UTF-8 without a byte-order mark
    std::size_t motors = 0;            // the rows it holds
    std::vector<std::string> failures; // "рядок 4: <why>" for each row left out
    std::string summary;               // "2 з 30 рядків не розраховано", or nothing when every row was
};

// The rows as readVariants gives them, their numbers read in `format`.
// Raises QuizError.
Quiz makeQuiz(const std::vector<classwork::VariantRow>& rows, const calc::NumberFormat& format,
              const QuizOptions& options);

} // namespace quiz
