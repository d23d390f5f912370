#pragma once

// What a batch tells the teacher besides its files, in the same words from
// the command line and the page: how the list was read, which rows were not
// calculated and how many.

#include "classwork/variant_file.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace classwork {

// Most variants made at once: more than any group, few enough to stay quick.
inline constexpr std::size_t mostVariants = 10000;

// Said when a list was not UTF-8: `файл "група.csv" не в UTF-8, прочитано як windows-1251`.
std::string encodingNote(std::string_view fileName, ListEncoding encoding);

// A row that was not calculated: "рядок 4: <why>".
std::string rowFailure(std::size_t line, std::string_view message);

// "2 з 30 рядків не розраховано".
std::string failuresSummary(std::size_t failures, std::size_t rows);

} // namespace classwork
