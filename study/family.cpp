/*
 * Reads the factors of artificial characteristics, checks each against its change's limits, and
 * turns the natural Kloss parameters into the changed ones that the texts and tables are then
 * built from. A typed list goes through readFactors, which calls readFactor on each piece and
 * drops repeats. Each factor then goes with the natural parameters to changedParameters. The
 * result feeds parameterTexts and characteristicTable, and, paired with its change, captionOf.
 */
#include "study/family.h"

#include "calc/characteristic.h"
#include "calc/errors.h"
#include "calc/float_ops.h"
#include "study/study_error.h"
#include "text/pieces.h"
#include "text/spaces.h"

#include <algorithm>

namespace study {
namespace {

// The factors a lab sets: below a tenth of the voltage or frequency the motor
// does not start, and a rotor resistance fifty times its own is a short circuit
// of the scale's far end.
struct FactorLimits {
    const char* least;
    const char* most;
};

// The limits are kept as decimal texts so that readFactor reads them exactly with fromDecimal. The
// return after the switch, 1 to 1, is reached only for a value that is none of the three changes.
FactorLimits limitsOf(Change change)
{
    switch (change) {
    case Change::voltage:
        return {"0.1", "1.2"};
    case Change::rotorResistance:
        return {"1", "50"};
    case Change::frequency:
        return {"0.1", "2"};
    }
    return {"1", "1"};
}

} // namespace

// These names also open readFactor's messages and captionOf's captions.
const char* factorName(Change change)
{
    switch (change) {
    case Change::voltage:
        return "U/Uн";
    case Change::rotorResistance:
        return "(R2 + Rд)/R2";
    case Change::frequency:
        return "f/fн";
    }
    return "";
}

calc::Extended readFactor(Change change, std::string_view text, const calc::NumberFormat& format)
{
    const FactorLimits limits = limitsOf(change);
    const calc::Extended least = calc::Extended::fromDecimal(limits.least);
    const calc::Extended most = calc::Extended::fromDecimal(limits.most);
    // The message is built before parsing so that both failures, an unreadable text and a value
    // out of range, raise the same sentence: the factor's name, the text as trimmed, and both
    // limits at 4 significant digits.
    const std::string given(text::withoutSpacesAround(text));
    const std::string why = std::string(factorName(change)) + " = «" + given + "» не підходить: потрібне число від "
        + calc::formatGeneral(least, 4, format) + " до " + calc::formatGeneral(most, 4, format);
    calc::Extended factor;
    try {
        factor = calc::parseNumber(given, format);
    } catch (const calc::CalcError&) {
        throw StudyError(why);
    }
    // Both limits are inclusive, so U/Uн = 1,2 itself is accepted.
    if (!(factor >= least && factor <= most))
        throw StudyError(why);
    return factor;
}

std::vector<ArtificialChange> readFactors(Change change, std::string_view text, const calc::NumberFormat& format)
{
    std::vector<ArtificialChange> changes;
    // Each ";"-separated piece is checked on its own, so the first bad piece raises with its own
    // text. A change equal to one already read is skipped: "0,9;0,9;0,8" gives two changes, in the
    // typed order.
    for (const std::string_view given : text::piecesBetween(text, ";")) {
        const ArtificialChange read{change, readFactor(change, given, format)};
        if (std::find(changes.begin(), changes.end(), read) == changes.end())
            changes.push_back(read);
    }
    return changes;
}

KlossParameters changedParameters(const KlossParameters& natural, const ArtificialChange& change)
{
    // Starting from a copy means only the fields a change touches differ; torqueScale stays the
    // natural one's for resistance and frequency.
    KlossParameters changed = natural;
    const calc::Extended& k = change.factor;
    switch (change.change) {
    case Change::voltage:
        // The voltage scales the torque at every slip through torqueScale, not maxTorqueNm, which
        // keeps the typed value; k = 0,8 gives 0,64 times the natural scale.
        changed.torqueScale = natural.torqueScale * (k * k);
        break;
    case Change::rotorResistance:
        // storeDouble rounds the extended product to a double, as the natural values are stored: k
        // = 2 on S кр. 0,2 gives 0,4.
        changed.slipCritical = calc::storeDouble(k * natural.slipCritical);
        break;
    case Change::frequency:
        changed.syncSpeedRpm = calc::storeDouble(k * natural.syncSpeedRpm);
        changed.omegaSync = calc::storeDouble(k * natural.omegaSync);
        // Frequency multiplies both synchronous speeds by k and divides the critical slip by it: k
        // = 0,5 halves n синхр. and doubles S кр. readFactor's lower limit of 0,1 keeps a read k
        // from zero.
        changed.slipCritical = calc::storeDouble(calc::divide(natural.slipCritical, k));
        break;
    }
    return changed;
}

ParameterTexts parameterTexts(const KlossParameters& parameters, const calc::NumberFormat& format)
{
    // The maximum torque shown includes torqueScale, so a voltage characteristic shows M max. · k²
    // while maxTorqueNm is unchanged.
    return {calc::formatGeneral(parameters.syncSpeedRpm, 5, format),
            calc::formatGeneral(parameters.omegaSync, 4, format),
            calc::formatGeneral(parameters.torqueScale * parameters.maxTorqueNm, 5, format),
            calc::formatGeneral(parameters.slipCritical, 4, format)};
}

std::vector<TableRow> characteristicTable(const KlossParameters& parameters, const SlipRange& range,
                                          const calc::NumberFormat& format)
{
    const std::vector<calc::Extended> slips = slipsOf(range);
    std::vector<TableRow> rows;
    rows.reserve(slips.size());
    for (std::size_t i = 0; i < slips.size(); ++i) {
        TableRow row;
        row.slip = slips[i];
        // The slip text comes from the twentieth index range.first + i, not from the Extended
        // value, so it has the natural table's two fixed decimals. slipsOf yields one slip per
        // twentieth from first to last, which keeps i and the index in step.
        row.slipText = slipText(range.first + int(i), format);
        row.omegaText = calc::formatGeneral(calc::angularSpeedAt(row.slip, parameters.omegaSync), 5, format);
        row.speedText = calc::formatGeneral(calc::speedAt(row.slip, parameters.syncSpeedRpm), 5, format);
        // This is study's torqueAt, which returns 0 at slip 0 instead of dividing by zero.
        row.torque = torqueAt(parameters, row.slip);
        row.torqueText = calc::formatGeneral(row.torque, 5, format);
        rows.push_back(std::move(row));
    }
    return rows;
}

std::string captionOf(const StudiedCharacteristic& characteristic, const calc::NumberFormat& format)
{
    // With no change the caption is the natural one's; otherwise it is the factor's name and the
    // factor at 4 significant digits.
    if (!characteristic.change)
        return "природна";
    return std::string(factorName(characteristic.change->change)) + " = "
        + calc::formatGeneral(characteristic.change->factor, 4, format);
}

} // namespace study
