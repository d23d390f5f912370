#pragma once

// The lab's study on the command line: the options that ask for artificial
// characteristics, a range of slip and the bench's points, and what the
// study adds to a command's output.

#include "cli/command.h"
#include "study/study.h"

#include <optional>

namespace cli {

// The factors alone (--voltage, --rotor, --frequency), where a command shows
// no table; or those with --range, --points and --measured.
enum class StudyOptions { factors, all };
void addStudyOptions(CommandLine& line, StudyOptions which);
// Their names, for the command's list of options that take a value.
QStringList studyOptionNames(StudyOptions which);

// What they ask for; none when no study option is given, so that the command's
// output is the natural characteristic's as it always was.
std::optional<study::StudyRequest> studyRequest(CommandLine& line, StudyOptions which);

// The study of the motor; ends the command with every fault in the points.
study::Study studyOf(const workflow::CalculatedMotor& motor, const study::StudyRequest& request);

} // namespace cli
