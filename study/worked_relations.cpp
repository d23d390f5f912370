/*
 * Writes each artificial characteristic's relations as text lines. The natural values and the
 * changed results are taken from the ParameterTexts the study already shows, so every number
 * matches the tables. The natural characteristic must be first, and every later one must carry a
 * change. Each change kind writes its own set of relations.
 */
#include "study/worked_relations.h"

namespace study {
namespace {

// Joins the parts with " = " between them: {"a", "b", "c"} gives "a = b = c".
std::string line(std::initializer_list<std::string> parts)
{
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : " = ") + part;
    return joined;
}

} // namespace

std::vector<std::string> workedRelations(const Study& study)
{
    std::vector<std::string> lines;
    const ParameterTexts& natural = study.characteristics.front().parameters;
    for (std::size_t i = 1; i < study.characteristics.size(); ++i) {
        const CharacteristicOfStudy& c = study.characteristics[i];
        // Dereferenced without a check, since makeStudy adds every characteristic after the first
        // with a change.
        const ArtificialChange& change = *c.characteristic.change;
        const ParameterTexts& changed = c.parameters;
        // The factor's text, written by formatGeneral in the study's number format, is used in
        // each line that shows numbers.
        const std::string k = calc::formatGeneral(change.factor, 4, study.format);
        const std::string name = factorName(change.change);
        lines.push_back("Штучна характеристика " + c.caption + ":");
        // A Change outside these three cases writes only the caption line.
        switch (change.change) {
        case Change::voltage:
            // For voltage, the maximum torque scales with the square of the factor while the
            // critical slip stays the natural one.
            lines.push_back(line({"М' max.", "М max. · (U/Uн)²", natural.maxTorque + " · " + k + "²",
                                  changed.maxTorque + " Н м"}));
            lines.push_back(line({"S' кр.", "S кр.", changed.slipCritical}));
            lines.push_back(line({"M'", "(U/Uн)² · M", "(U/Uн)² · 2 · М max. / (S / S кр. + S кр. / S)"}));
            break;
        case Change::rotorResistance:
            // For rotor resistance, the critical slip scales with the factor while the maximum
            // torque is unchanged.
            lines.push_back(line({"S' кр.", "S кр. · " + name, natural.slipCritical + " · " + k, changed.slipCritical}));
            lines.push_back(line({"М' max.", "М max.", changed.maxTorque + " Н м"}));
            lines.push_back(line({"M'", "2 · М' max. / (S / S' кр. + S' кр. / S)"}));
            break;
        case Change::frequency:
            // For frequency, both synchronous speeds are multiplied by the factor and the critical
            // slip is divided by it.
            lines.push_back(line({"n' синхр.", "n синхр. · " + name, natural.syncSpeed + " · " + k,
                                  changed.syncSpeed + " об/хв"}));
            lines.push_back(line({"W' синхр.", "W синхр. · " + name, natural.omegaSync + " · " + k,
                                  changed.omegaSync + " 1/с"}));
            lines.push_back(line({"S' кр.", "S кр. / (" + name + ")", natural.slipCritical + " / " + k,
                                  changed.slipCritical}));
            lines.push_back(line({"М' max.", "М max. (U/f стале)", changed.maxTorque + " Н м"}));
            lines.push_back(line({"M'", "2 · М' max. / (S / S' кр. + S' кр. / S)"}));
            break;
        }
    }
    return lines;
}

} // namespace study
