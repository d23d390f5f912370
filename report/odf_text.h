#pragma once

// A report document as an OpenDocument text (.odt), the format LibreOffice
// Writer saves and Microsoft Word opens, whose published schema every part
// written here is checked against. The parts are made here, without Qt, so
// that every edition writes the same document; each edition only packs them
// into the zip file (the "mimetype" part first and uncompressed, as the
// format asks) with the chart's picture, which it draws itself.

#include "report/report_document.h"

#include <string>
#include <vector>

namespace report {

// The chart as the edition drew it.
struct DocumentPicture {
    std::string png; // the PNG file's bytes
    int widthPixels = 0;
    int heightPixels = 0;
};

struct PackagePart {
    std::string path;      // "content.xml", "Pictures/chart.png"
    std::string mediaType; // as the manifest lists it
    std::string bytes;
    bool compressed = true; // "mimetype" is stored as it is
};

// Every part of the package in the order it goes into the zip file; the
// study's figure where the document has one.
std::vector<PackagePart> odfTextPackage(const ReportDocument& document, const DocumentPicture& chart,
                                        const DocumentPicture& studyChart = {});

// A text as the content of an element: "&", "<", ">" and quotes escaped,
// control characters dropped, runs of spaces kept (<text:s/>), so that a
// name is shown as it was written and nothing of it is read as markup.
std::string odfText(const std::string& text);

} // namespace report
