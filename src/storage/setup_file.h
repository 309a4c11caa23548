// The settings file "ZqSetup2020.dat" and the settings record QXsetup.
#pragma once

struct Program;

namespace ZQLOAD {
void LoadSetup(Program& p);
void SaveSetup(Program& p);
}  // namespace ZQLOAD
