#pragma once

// A class list as the commands that take one read it (batch, quiz): the
// file's bytes, decoded from windows-1251 where a spreadsheet on a Ukrainian
// Windows saved it so (and said, so that the teacher knows how the names were
// read), then its rows. The bench's points are read as such a file too.

#include "classwork/variant_file.h"

#include <QString>

#include <string>
#include <vector>

namespace cli {

// The file's text in UTF-8; ends the command where it cannot be read.
std::string spreadsheetText(const QString& path);

// Ends the command with the reader's words for a file that is no list.
std::vector<classwork::VariantRow> readClassList(const QString& path);

} // namespace cli
