#pragma once

// The title page's fields the page keeps (its "Дані звіту" window, the
// browser's storage behind it): every document to edit, the user's and a
// group's, begins with them.

#include "report/report_title.h"

namespace web {

report::ReportTitle& pageReportTitle();

} // namespace web
