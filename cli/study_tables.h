#pragma once

// The study as `motorchar table` writes it after the natural characteristic's
// parameters: each characteristic's parameters and table, and the bench's
// points against the calculation.

#include "study/study.h"

#include <string>

namespace cli {

std::string studyAsText(const study::Study& study);
// The members "range", "characteristics" and, with points, "points" of the
// command's JSON object, each line indented as its other members are.
std::string studyJsonMembers(const study::Study& study);

} // namespace cli
