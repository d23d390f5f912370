// motorchar variants --count N [--seed S] [-o VARIANTS.csv]: a group's
// motors, the same for the same seed.

#include "cli/command.h"

#include "classwork/batch_messages.h"
#include "classwork/variants.h"
#include "output/result_files.h"

namespace cli {
namespace {

// Count and seed are read and checked before any variant is made; the CSV then goes to the
// --output file, or to standard output without one.
int variants(CommandLine& line)
{
    using classwork::mostVariants;
    QCommandLineParser& parser = line.parser();
    parser.addOption({QStringLiteral("count"), QStringLiteral("Скільки варіантів (1–%1).").arg(mostVariants),
                      QStringLiteral("N")});
    parser.addOption({QStringLiteral("seed"),
                      QStringLiteral("Зерно випадкових чисел: те саме зерно дає ті самі варіанти (типово 1)."),
                      QStringLiteral("S"), QStringLiteral("1")});
    line.addOutputOption(QStringLiteral("Файл CSV для варіантів; без нього — стандартний вивід."));
    line.addSeparatorOption();
    line.parse(QStringLiteral("Варіанти для групи: різні реалістичні двигуни, кожен розраховується без помилок; "
                              "те саме зерно дає ті самі варіанти."),
               {});
    bool countRead = false, seedRead = false;
    // Both values are read as unsigned integers, and the ok flags catch text that is not a whole
    // number.
    const qulonglong count = parser.value(QStringLiteral("count")).toULongLong(&countRead);
    const qulonglong seed = parser.value(QStringLiteral("seed")).toULongLong(&seedRead);
    // Count has no default, so it must be set explicitly; for example, --count 0, or a count above
    // mostVariants, is a misuse.
    if (!parser.isSet(QStringLiteral("count")) || !countRead || count < 1 || count > mostVariants)
        throw CommandError{QStringLiteral("потрібен --count: ціле число від 1 до %1").arg(mostVariants), misused};
    // Seed defaults to "1", so it fails only when it is given text that cannot be read as a
    // number.
    if (!seedRead)
        throw CommandError{QStringLiteral("--seed має бути цілим невід'ємним числом"), misused};
    const calc::NumberFormat& format = line.numberFormat();
    // The same number format's decimal separator is used both to make the variants and to write
    // their CSV.
    const std::string csv =
        classwork::variantsCsv(classwork::makeVariants(count, seed, format), format.decimalSeparator);
    // writing wraps the file write; the command accepts both "o" and "output" among its option
    // names.
    if (parser.isSet(QStringLiteral("output")))
        writing([&] { output::writeBytes(parser.value(QStringLiteral("output")), csv); });
    else
        writeOut(csv);
    return done;
}

} // namespace

const Command variantsCommand = {"variants", "--count N [--seed S] [-o ВАРІАНТИ.csv]", "варіанти двигунів для групи",
                                 {QStringLiteral("count"), QStringLiteral("seed"), QStringLiteral("o"),
                                  QStringLiteral("output"), QStringLiteral("separator")},
                                 variants};

} // namespace cli
