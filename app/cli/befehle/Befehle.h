#pragma once
// The commands of cgplan-cli, one file each; Cli.cpp parses the call and runs the one named.

#include "app/cli/Befehl.h"

namespace cgplan::cli {

extern const Befehl Calc;
extern const Befehl Convert;
extern const Befehl Draw;
extern const Befehl Plan;
extern const Befehl Balance;
extern const Befehl SizeTail;
extern const Befehl Twist;

}  // namespace cgplan::cli
