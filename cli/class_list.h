#pragma once

// A class list as the commands that take one read it (batch, quiz): the
// file's bytes, decoded from windows-1251 where a spreadsheet on a Ukrainian
// Windows saved it so (and said, so that the teacher knows how the names were
// read), then its rows.

#include "classwork/variant_file.h"

#include <QString>

#include <vector>

namespace cli {

// Ends the command with the reader's words for a file that is no list.
std::vector<classwork::VariantRow> readClassList(const QString& path);

} // namespace cli
