#include "classwork/report_names.h"

#include "classwork/whole_number.h"
#include "text/utf8.h"
#include "workflow/export.h"

#include <cstdint>
#include <string_view>

namespace classwork {
namespace {

constexpr std::string_view extension = ".pdf";

std::string stemOf(const VariantRow& row)
{
    std::string stem = row.variant.number.empty() ? "рядок_" + wholeNumberText(row.line)
                                                  : "варіант_" + workflow::fileNamePart(row.variant.number);
    if (!row.variant.student.empty())
        stem += "_" + workflow::fileNamePart(row.variant.student);
    return text::validUtf8(stem);
}

// The stem, as much of it as leaves room for the tag and the extension.
std::string fitted(const std::string& stem, const std::string& tag)
{
    const std::string ending = tag + std::string(extension);
    return std::string(text::utf8Prefix(stem, mostFileNameBytes - ending.size(), mostFileNameCharacters - text::utf8Length(ending)))
        + ending;
}

} // namespace

std::string ReportNames::nameFor(const VariantRow& row)
{
    const std::string stem = stemOf(row);
    std::string name = fitted(stem, {});
    if (m_given.count(name)) {
        const std::string lineTag = "_рядок_" + wholeNumberText(row.line);
        name = fitted(stem, lineTag);
        // Taken still only where another row's own name ends in the same tag.
        for (std::uint64_t copy = 2; m_given.count(name); ++copy)
            name = fitted(stem, lineTag + "_" + wholeNumberText(copy));
    }
    m_given.insert(name);
    return name;
}

} // namespace classwork
