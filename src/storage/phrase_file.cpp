#include "storage/phrase_file.h"

#include "program/program.h"

namespace ZQLOAD {
void LoadPhraseTables(Program&) {}
void SavePhraseFile(Program&) {}
}  // namespace ZQLOAD
