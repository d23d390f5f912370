/*
 * Converts the workflow's error box text to a QString, decoding it as UTF-8 with its explicit
 * length.
 */
#include "output/user_error.h"

#include "workflow/error_box.h"

namespace output {

QString errorBoxText(const std::string& message)
{
    const std::string text = workflow::errorBoxText(message);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace output
