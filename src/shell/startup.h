// The program's start-up, as far as it runs without windows.
#pragma once

#include <string>

struct Program;

namespace shell {

// Prepares a Program for use: seeds the generator, sets up and creates the folders, installs the
// shipped data, copies the reference phrase file over a short default phrase file, loads the settings
// (which open the last league) and the phrase tables.
void StartUp(Program& p, const std::string& home, const std::string& shippedDataFolder, unsigned seed);

// When the phrase file "ZQpbp.ZQp" of the program folder is shorter than 1,000 bytes and "TrnqPbp" is
// longer than 50,000 bytes, the latter is copied over the former.
void RestoreDefaultPhraseFile(const Program& p);

}  // namespace shell
