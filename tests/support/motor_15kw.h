#pragma once

// The 15 kW motor of the examples (15 kW, 1460 and 1500 rev/min, 220 N·m)
// with every text the program must show for it, written down here rather
// than computed by the code under test. The parameters are the worked
// example's; the table was worked out apart from the program, in exact
// rational arithmetic: the Kloss formula from the shown 157,1 and 0,1133 (as
// the doubles they read as), the exact slips k/20, each value rounded half up
// to five significant digits. Where the extended slips could tip a tie the
// texts were checked against the worked examples (149,24, 133,53, 117,82 and
// 102,11 lie just below their ties because 157,1 is held just below 157.1).

#include <array>

namespace motor15kW {

inline constexpr std::array<const char*, 4> ratings = {"15", "1460", "1500", "220"};

// W ном., W синхр., М ном., S ном., S кр.
inline constexpr std::array<const char*, 5> parameters = {"152,9", "157,1", "98,116", "0,02667", "0,1133"};

struct Column {
    const char* slip;
    const char* W; // 1/с
    const char* n; // об/хв
    const char* M; // Н м
};

inline constexpr std::array<Column, 20> table = {{
    {"0,05", "149,24", "1425", "162,52"},
    {"0,10", "141,39", "1350", "218,3"},
    {"0,15", "133,53", "1275", "211,61"},
    {"0,20", "125,68", "1200", "188,7"},
    {"0,25", "117,82", "1125", "165,43"},
    {"0,30", "109,97", "1050", "145,43"},
    {"0,35", "102,11", "975", "128,92"},
    {"0,40", "94,26", "900", "115,37"},
    {"0,45", "86,405", "825", "104,18"},
    {"0,50", "78,55", "750", "94,834"},
    {"0,55", "70,695", "675", "86,95"},
    {"0,60", "62,84", "600", "80,226"},
    {"0,65", "54,985", "525", "74,434"},
    {"0,70", "47,13", "450", "69,399"},
    {"0,75", "39,275", "375", "64,986"},
    {"0,80", "31,42", "300", "61,09"},
    {"0,85", "23,565", "225", "57,626"},
    {"0,90", "15,71", "150", "54,527"},
    {"0,95", "7,855", "75", "51,74"},
    {"1,00", "0", "0", "49,22"},
}};

} // namespace motor15kW
