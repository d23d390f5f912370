#pragma once

// The artificial characteristics of a motor ("штучні характеристики"): the
// natural one changed by a lowered supply voltage, an added resistance in the
// rotor circuit, or another supply frequency with U/f kept, by the textbook's
// relations for the Kloss formula:
//   U/Uн = k:          M max. · k², S кр. stays (the torque at every slip · k²);
//   (R2 + Rд)/R2 = k:  S кр. · k, M max. stays;
//   f/fн = k:          n синхр. and W синхр. · k, S кр. / k, M max. stays.

#include "calc/extended.h"
#include "calc/number_text.h"
#include "study/kloss_parameters.h"
#include "study/slip_range.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace study {

enum class Change { voltage, rotorResistance, frequency };

// One artificial characteristic: what it changes, and by what factor.
struct ArtificialChange {
    Change change = Change::voltage;
    calc::Extended factor = 1;
    friend bool operator==(const ArtificialChange&, const ArtificialChange&) = default;
};

// The factor's name: "U/Uн", "(R2 + Rд)/R2", "f/fн".
const char* factorName(Change change);

// Reads a factor as the student types it. Raises StudyError naming the factor
// for a text that is no number or a value no lab sets: U/Uн from 0,1 to 1,2,
// (R2 + Rд)/R2 from 1 to 50, f/fн from 0,1 to 2.
calc::Extended readFactor(Change change, std::string_view text, const calc::NumberFormat& format);

// Several factors of one change, separated by ";": "0,9;0,8;0,7".
std::vector<ArtificialChange> readFactors(Change change, std::string_view text, const calc::NumberFormat& format);

// The artificial characteristic's parameters, each computed in extended
// precision from the natural one's and stored as a double as the rated
// point's steps are. With every factor 1 they are the natural ones.
KlossParameters changedParameters(const KlossParameters& natural, const ArtificialChange& change);

// The parameters as the summary shows them, with the natural ones' digits:
// n синхр. 5, W синхр. 4, М max. 5, S кр. 4.
struct ParameterTexts {
    std::string syncSpeed;
    std::string omegaSync;
    std::string maxTorque;
    std::string slipCritical;
    friend bool operator==(const ParameterTexts&, const ParameterTexts&) = default;
};
ParameterTexts parameterTexts(const KlossParameters& parameters, const calc::NumberFormat& format);

// One row of a characteristic's table: the slip and its W, n and M with five
// significant digits, as the natural table writes them.
struct TableRow {
    calc::Extended slip;
    calc::Extended torque;
    std::string slipText;
    std::string omegaText;
    std::string speedText;
    std::string torqueText;
};

// The table over a range. Over the natural table's range with the natural
// parameters, its texts are the natural table's. Raises calc's errors as the
// natural table does.
std::vector<TableRow> characteristicTable(const KlossParameters& parameters, const SlipRange& range,
                                          const calc::NumberFormat& format);

// A characteristic of the study: the natural one (no change) or an artificial one.
struct StudiedCharacteristic {
    std::optional<ArtificialChange> change;
    KlossParameters parameters;
};

// The caption of a characteristic in tables, legends and the report:
// "природна", "U/Uн = 0,8", "(R2 + Rд)/R2 = 2", "f/fн = 0,5".
std::string captionOf(const StudiedCharacteristic& characteristic, const calc::NumberFormat& format);

} // namespace study
