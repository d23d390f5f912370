/*
 * Places the quiz's questions in Moodle's question bank. A fingerprint hashes the list's texts
 * into eight hexadecimal digits, which name the root category of both the randomised quiz and the
 * students' own variants. studentPlaces first gathers the groups in the order they first appear,
 * then lists each group's rows under it. Each place points into the caller's motors, so that
 * vector must outlive the places and must not reallocate.
 */
#include "quiz/categories.h"

#include "classwork/batch_row.h"
#include "classwork/whole_number.h"
#include "quiz/moodle_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <cstdint>

namespace quiz {
namespace {

// A long name is cut where a character ends: Moodle keeps 255 characters of
// a category's name and shows far fewer.
constexpr std::size_t mostNameCharacters = 100;

// Eight upper-case digits, filled from the last: 255 -> "000000FF".
std::string hexadecimal(std::uint32_t value)
{
    std::string digits(8, '0');
    for (std::size_t i = digits.size(); i-- > 0; value >>= 4)
        digits[i] = "0123456789ABCDEF"[value & 0xF];
    return digits;
}

std::string shortened(const std::string& name)
{
    std::string kept(text::utf8Prefix(name, SIZE_MAX, mostNameCharacters));
    // Drops any spaces the cut leaves at the end.
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}

} // namespace

std::string fingerprint(const std::vector<std::string>& texts)
{
    std::uint32_t hash = 2166136261u;
    for (const std::string& text : texts)
        for (unsigned char byte : text + '\0') {
            hash ^= byte;
            hash *= 16777619u;
        }
    return hexadecimal(hash);
}

std::vector<std::string> randomisedCategory(const std::string& fingerprint)
{
    return {"Механічна характеристика: випадковий двигун (набір " + fingerprint + ")"};
}

std::vector<StudentPlace> studentPlaces(const std::vector<QuizMotor>& motors, const std::string& fingerprint)
{
    const std::string root = "Механічна характеристика: варіанти студентів (набір " + fingerprint + ")";
    std::vector<std::string> groups;
    for (const QuizMotor& motor : motors) {
        // Groups are told apart by the name as Moodle keeps it, so " КН-21" and "КН-21" are one
        // group, and an empty group becomes "Без групи".
        const std::string group = categoryName(shortened(motor.variant.group), "Без групи");
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    }
    std::vector<StudentPlace> places;
    for (const std::string& group : groups)
        for (const QuizMotor& motor : motors) {
            if (categoryName(shortened(motor.variant.group), "Без групи") != group)
                continue;
            const std::string line = classwork::wholeNumberText(motor.line);
            const std::string subtitle = classwork::reportSubtitle(motor.variant);
            const std::string title = subtitle.empty() ? "Рядок " + line : shortened(subtitle) + " (рядок " + line + ")";
            places.push_back({{root, group, categoryName(title, title)}, title, &motor});
        }
    return places;
}

} // namespace quiz
