/*
 * Builds a number format from the system locale. A decimal separator passed in wins. Otherwise the
 * locale's decimal point is used only if it is a single ASCII character that is neither a digit
 * nor a space.
 */
#include "output/regional_settings.h"

#include <QLocale>

namespace output {

calc::NumberFormat regionalNumberFormat(std::optional<char> decimalSeparator)
{
    const QLocale locale;
    calc::NumberFormat format;
    const QString decimal = locale.decimalPoint();
    if (decimalSeparator)
        format.decimalSeparator = *decimalSeparator;
    else if (decimal.size() == 1 && decimal[0].unicode() < 128 && !decimal[0].isDigit() && !decimal[0].isSpace())
        format.decimalSeparator = static_cast<char>(decimal[0].unicode());
    const QString group = locale.groupSeparator();
    // A group separator equal to the decimal separator is dropped. For example, a forced ',' with
    // a locale grouping by ',' gives no grouping.
    format.groupSeparator = group == QString(QLatin1Char(format.decimalSeparator)) ? std::string() : group.toStdString();
    return format;
}

} // namespace output
