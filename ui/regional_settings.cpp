/*
 * Reads the default locale's separators and adapts them to what the number texts accept. The group
 * separator in force is kept here, while the decimal one is kept in calc.
 */
#include "ui/regional_settings.h"

#include "calc/number_text.h"

#include <QLocale>

namespace ui {
namespace {

QString g_groupSeparator = QStringLiteral(",");

} // namespace

NumberSeparators regionalSeparators()
{
    const QLocale locale;
    NumberSeparators separators;
    const QString decimal = locale.decimalPoint();
    // Only a single ASCII character that is neither a digit nor a space replaces the '.' default.
    if (decimal.size() == 1 && decimal[0].unicode() < 128 && !decimal[0].isDigit() && !decimal[0].isSpace())
        separators.decimal = static_cast<char>(decimal[0].unicode());
    separators.group = locale.groupSeparator();
    // The group separator is compared with the decimal separator actually kept, so a locale that
    // uses '.' for both loses its grouping.
    if (separators.group == QString(QLatin1Char(separators.decimal)))
        separators.group.clear();
    return separators;
}

void useNumberSeparators(const NumberSeparators& separators)
{
    calc::setDecimalSeparator(separators.decimal);
    g_groupSeparator = separators.group;
}

NumberSeparators numberSeparators() { return {calc::decimalSeparator(), g_groupSeparator}; }

} // namespace ui
