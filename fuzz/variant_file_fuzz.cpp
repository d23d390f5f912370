// The class list reader over any bytes, as a teacher's file may hold them:
// it refuses a file only with its own error, gives rows in the file's order
// and nothing but well-formed UTF-8, from which the report names are
// well-formed, at most 255 bytes and all different, and the key well-formed.

#include "classwork/answer_key.h"
#include "classwork/report_names.h"
#include "classwork/variant_file.h"
#include "report/written_name.h"
#include "text/utf8.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

[[noreturn]] void fail(const char* what, const std::string& text)
{
    std::fprintf(stderr, "%s: \"%s\"\n", what, text.c_str());
    std::abort();
}

void expectUtf8(const std::string& text)
{
    if (!text::isValidUtf8(text))
        fail("not UTF-8", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    classwork::listEncoding(bytes);
    std::vector<classwork::VariantRow> rows;
    try {
        rows = classwork::readVariants(bytes);
    } catch (const classwork::VariantFileError& error) {
        expectUtf8(error.what());
        return 0;
    }
    if (rows.empty())
        fail("no rows and no error", std::string(bytes));

    classwork::ReportNames names;
    std::set<std::string> given;
    std::vector<classwork::KeyEntry> key;
    std::size_t previousLine = 1;
    for (const classwork::VariantRow& row : rows) {
        if (row.line <= previousLine)
            fail("rows out of the file's order", std::string(bytes));
        previousLine = row.line;
        expectUtf8(row.error);
        expectUtf8(row.variant.number);
        expectUtf8(row.variant.student);
        for (const std::string* field : {&row.variant.number, &row.variant.student})
            if (report::writtenName(*field) != *field)
                fail("a name not as written", *field);
        for (const std::string& rating : row.variant.ratings)
            expectUtf8(rating);

        const std::string name = names.nameFor(row);
        expectUtf8(name);
        if (name.size() > classwork::mostFileNameBytes || text::utf8Length(name) > classwork::mostFileNameCharacters)
            fail("name too long", name);
        if (!given.insert(name).second)
            fail("name given twice", name);

        classwork::KeyEntry entry{row.variant, {}};
        entry.motor.ratings = row.variant.ratings;
        key.push_back(entry);
    }
    expectUtf8(classwork::answerKeyCsv(key, ','));
    return 0;
}
