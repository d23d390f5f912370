#include "web/report_title_store.h"

#include <emscripten.h>

#include <algorithm>
#include <string>
#include <string_view>

namespace web {

report::ReportTitle& pageReportTitle()
{
    static report::ReportTitle title;
    return title;
}

} // namespace web

extern "C" {

// The title page's fields, in report::reportTitleFields' order, each
// ended by a unit separator (U+001F, which no field keeps).
EMSCRIPTEN_KEEPALIVE void motorchar_set_report_title(const char* fields)
{
    std::string_view rest(fields);
    for (const report::ReportTitleField& field : report::reportTitleFields) {
        const std::size_t end = std::min(rest.find('\x1F'), rest.size());
        web::pageReportTitle().*field.field = std::string(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
}

} // extern "C"
