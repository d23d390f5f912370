/*
 * Builds the Ukrainian texts a batch reports to the teacher. Counts and line numbers go through
 * wholeNumberText, so their digits never depend on the C library's locale.
 */
#include "classwork/batch_messages.h"

#include "classwork/whole_number.h"

namespace classwork {

std::string encodingNote(std::string_view fileName, ListEncoding encoding)
{
    return "файл \"" + std::string(fileName) + "\" не в UTF-8, прочитано як " + labelOf(encoding);
}

std::string rowFailure(std::size_t line, std::string_view message)
{
    return "рядок " + wholeNumberText(line) + ": " + std::string(message);
}

std::string failuresSummary(std::size_t failures, std::size_t rows)
{
    return wholeNumberText(failures) + " з " + wholeNumberText(rows) + " рядків не розраховано";
}

} // namespace classwork
