// The narration phrase tables and the phrase file.
#pragma once

struct Program;

namespace ZQLOAD {
void LoadPhraseTables(Program& p);
void SavePhraseFile(Program& p);
}  // namespace ZQLOAD
