/*
 * Builds the answer key as CSV text. The header holds eleven fixed names plus W, n and M for each
 * table row's slip. Each entry then gives one record: its variant number and student, followed by
 * the motor's ratings, parameters and cell texts in that order.
 */
#include "classwork/answer_key.h"

#include "workflow/export.h"

namespace classwork {

std::string answerKeyCsv(const std::vector<KeyEntry>& entries, char decimalSeparator)
{
    std::vector<std::string> header = {"variant", "student", "P",    "n_nom", "n_sync", "M_max",
                                       "W_nom",   "W_sync",  "M_nom", "S_nom", "S_kr"};
    for (std::size_t row = 1; row <= workflow::tableRows; ++row) {
        std::string slip = workflow::slipHeader(row);
        // The character at index 1 becomes the chosen decimal separator, giving names such as "W
        // 0,05".
        slip[1] = decimalSeparator;
        for (const char* quantity : {"W ", "n ", "M "})
            header.push_back(quantity + slip);
    }
    std::string csv = "\xEF\xBB\xBF" + workflow::csvRecord(header, decimalSeparator);
    for (const KeyEntry& entry : entries) {
        std::vector<std::string> fields = {entry.variant.number, entry.variant.student};
        fields.insert(fields.end(), entry.motor.ratings.begin(), entry.motor.ratings.end());
        fields.insert(fields.end(), entry.motor.parameters.begin(), entry.motor.parameters.end());
        fields.insert(fields.end(), entry.motor.cells.begin(), entry.motor.cells.end());
        csv += workflow::csvRecord(fields, decimalSeparator);
    }
    return csv;
}

} // namespace classwork
