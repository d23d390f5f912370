#pragma once

#include <stdexcept>
#include <string>

namespace ui {

// A failure the user can meet and act on (the clipboard, a file), shown in
// the error box like a calculation fault.
class UserError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace ui
