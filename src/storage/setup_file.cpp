#include "storage/setup_file.h"

#include "program/program.h"

namespace ZQLOAD {
void LoadSetup(Program&) {}
void SaveSetup(Program&) {}
}  // namespace ZQLOAD
