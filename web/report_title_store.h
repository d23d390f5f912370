#pragma once

// The title page's fields the page keeps (its "Дані звіту" window, the
// browser's storage behind it): every document to edit, the user's and a
// group's, begins with them. Each module that writes documents keeps its
// own copy, which the page gives it (motorchar_set_report_title).

#include "report/report_title.h"

namespace web {

report::ReportTitle& pageReportTitle();

} // namespace web
