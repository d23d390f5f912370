#pragma once

#include <string>

namespace workflow {

// The error box's text for a fault's message: a full stop is added to a
// message whose last character sorts after "." (the windows and the page).
// "Cannot open clipboard" -> "Cannot open clipboard."   "Odd!" -> "Odd!"
std::string errorBoxText(std::string message);

} // namespace workflow
