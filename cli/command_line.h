#pragma once

// The program without windows, for teachers and scripts:
//   motorchar table P n_nom n_sync M_max [--format text|csv|tsv|json]
//   motorchar solution P n_nom n_sync M_max
//   motorchar report P n_nom n_sync M_max -o FILE.pdf|.csv|.png
//   motorchar batch VARIANTS.csv -o FOLDER
//   motorchar variants --count N [--seed S] [-o VARIANTS.csv]
//   motorchar quiz VARIANTS.csv -o QUIZ.xml|.gift [--students]
// Each runs the same calculation, texts and files as the windows, needs no
// display and ends with an exit status: 0 done, 1 a value, row or file
// failed, 2 the command line itself is wrong.

namespace cli {

// Whether the arguments ask for the command line rather than the windows:
// any argument at all.
bool wantsCommandLine(int argc, char* argv[]);

// Runs the command and returns the exit status.
int run(int argc, char* argv[]);

} // namespace cli
