#pragma once

// The results in Moodle's formula language, over the datasets {Pn} (kW),
// {nn}, {n0} (rev/min) and {Mmax} (N·m), the same steps as the program's:
//   W ном. = n ном./9,55;  W синхр. = n синхр./9,55;  М ном. = Рн·1000/W ном.;
//   S ном. = (W синхр. − W ном.)/W синхр.;  λ = М max./М ном.;
//   S кр. = S ном.·(λ + √(λ² − 1));  M = 2·М max./(S/S кр. + S кр./S).
// Moodle takes no variables between steps, so each formula is written out in
// full; it knows pow(), sqrt() and pi() but no power operator ("^" is PHP's
// exclusive or there), so a square is pow(x,2).

#include <array>
#include <string>
#include <string_view>

namespace quiz::formula {

inline constexpr std::array<const char*, 4> datasetNames = {"Pn", "nn", "n0", "Mmax"};

std::string ratedOmega();   // "{nn}/9.55"
std::string syncOmega();    // "{n0}/9.55"
std::string ratedTorque();  // "{Pn}*1000/({nn}/9.55)"
std::string ratedSlip();    // "({n0}-{nn})/{n0}": W синхр. and W ном. share the 9,55
std::string criticalSlip();
// The Kloss formula at the slip given as a formula ("0.1", or another result's).
std::string torqueAt(std::string_view slip);

} // namespace quiz::formula
