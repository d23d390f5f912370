#pragma once

// A student's study of one calculated motor: the natural characteristic and
// the artificial ones asked for, each with its parameters and its table over
// one range of slip, and the bench's points against the natural one.

#include "study/bench_points.h"
#include "study/family.h"
#include "study/slip_range.h"

#include <optional>
#include <string>
#include <vector>

namespace study {

struct StudyRequest {
    std::vector<ArtificialChange> changes;
    SlipRange range = tableRange;
    std::optional<std::string> measuredPoints; // as typed or read from a file
    MeasuredAxis measuredAxis = MeasuredAxis::speed;
};

struct CharacteristicOfStudy {
    StudiedCharacteristic characteristic;
    std::string caption;
    ParameterTexts parameters;
    std::vector<TableRow> table;
};

struct Study {
    calc::NumberFormat format; // the calculated motor's, which every text is written in
    SlipRange range;
    std::vector<CharacteristicOfStudy> characteristics; // the natural one first
    std::optional<BenchComparison> bench;
};

// Raises StudyError for the points, and calc's errors as the natural table does.
Study makeStudy(const workflow::CalculatedMotor& motor, const StudyRequest& request);

// The study's tables side by side, as a spreadsheet takes them: a header line
// ("S", then "W (1/с), природна", "n (об/хв), природна", "M (Н м), природна"
// and the same for each artificial characteristic), then a line per slip.
// The slips are written with the study's decimal separator.
std::vector<std::vector<std::string>> tableLines(const Study& study);

// Those lines as the table's CSV file is written (workflow::csvRecord, after
// a byte-order mark) and as tab-separated text for the clipboard.
std::string tableLinesCsv(const Study& study);
std::string tableLinesTabSeparated(const Study& study);

} // namespace study
