#pragma once

// Results placed on the clipboard: the table (as tab-separated text and as
// an HTML table) and the chart's picture.

#include "output/user_error.h"
#include "workflow/export.h"

class QImage;

namespace output {

// The clipboard could not take the results.
class ClipboardError : public UserError {
public:
    ClipboardError() : UserError("Cannot open clipboard") {}
};

// Both raise ClipboardError.
void copyTableToClipboard(const workflow::TableTexts& table);
void copyPictureToClipboard(const QImage& picture);

} // namespace output
