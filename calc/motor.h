#pragma once

// The motor calculation, with no user interface: number texts (reading what
// the user types, writing what the windows show), the five rated-point
// parameters from the four catalogue data, and the characteristic table and
// chart points computed from the parameters as shown.
//
//   input texts --parseNumber--> MotorRatings --computeRatedPoint--> RatedPoint
//   --formatGeneral--> shown texts --parseNumber--> characteristicRow / chartSeriesPoints

#include "calc/characteristic.h"
#include "calc/errors.h"
#include "calc/extended.h"
#include "calc/float_ops.h"
#include "calc/number_text.h"
#include "calc/rated_point.h"
