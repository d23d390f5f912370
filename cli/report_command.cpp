// motorchar report P n_nom n_sync M_max -o FILE: the file "Зберігти як ..."
// writes, of the kind its extension names.

#include "cli/command.h"

#include "output/result_files.h"

namespace cli {
namespace {

int report(CommandLine& line)
{
    line.addOutputOption(
        QStringLiteral("Файл звіту: .pdf, або .odt (звіт для редагування), або .csv (таблиця), або .png (графік)."));
    line.addSeparatorOption();
    line.addTitleOptions(true);
    const QStringList values = line.parse(QStringLiteral("Звіт, як його записує «Зберігти як ...»: PDF, або за "
                                                         "розширенням файлу звіт для редагування ODT, таблиця CSV "
                                                         "чи графік PNG."),
                                          ratingArguments());
    const QString path = line.requiredOutput();
    writing([&] { output::resultFileKindOf(path); }); // before the calculation: a wrong name fails first
    const workflow::CalculatedMotor motor = calculatedMotor(values, line.numberFormat());
    writing([&] { output::writeResultFile(path, {motor, output::ChartView{}, QString(), line.reportTitle()}); });
    return done;
}

} // namespace

const Command reportCommand = {"report", "P n_nom n_sync M_max -o ФАЙЛ",
                               "звіт PDF (або звіт для редагування .odt, таблиця .csv, графік .png)",
                               QStringList{QStringLiteral("o"), QStringLiteral("output"), QStringLiteral("separator")}
                                   + titleOptionNames(),
                               report};

} // namespace cli
