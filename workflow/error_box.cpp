/*
 * Adds a full stop after a message whose last byte sorts after '.'.
 */
#include "workflow/error_box.h"

namespace workflow {

std::string errorBoxText(std::string message)
{
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        message += '.';
    return message;
}

} // namespace workflow
