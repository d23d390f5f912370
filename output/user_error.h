#pragma once

#include <QString>

#include <stdexcept>
#include <string>

namespace output {

// A failure the user can meet and act on (the clipboard, a file), shown in
// the error box like a calculation fault.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error box text (workflow::errorBoxText) as Qt text.
QString errorBoxText(const std::string& message);

} // namespace output
