#pragma once

// The title page's fields the page keeps (its "Дані звіту" window, the
// browser's storage behind it): every document to edit, the user's and a
// group's, begins with them.

#include "workflow/report_title.h"

namespace web {

workflow::ReportTitle& pageReportTitle();

} // namespace web
