#include "shell/startup.h"

#include <filesystem>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/program.h"
#include "shell/program_folders.h"
#include "storage/phrase_file.h"
#include "storage/setup_file.h"

namespace fs = std::filesystem;

namespace shell {

void RestoreDefaultPhraseFile(const Program& p) {
  std::string phraseFile = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, "ZQpbp.ZQp"));
  std::string reference = base::ResolveCase(base::JoinPath(p.folders.ProgramFolder, "TrnqPbp"));
  if (base::FileLength(phraseFile) < 1000 && base::FileLength(reference) > 50000) {
    std::error_code ec;
    fs::copy_file(reference, phraseFile, fs::copy_options::overwrite_existing, ec);
  }
}

void StartUp(Program& p, const std::string& home, const std::string& shippedDataFolder, unsigned seed) {
  p.rng.seed(seed);
  SetUpFolders(p, home, shippedDataFolder);
  InstallShippedData(p);
  RestoreDefaultPhraseFile(p);
  ZQLOAD::LoadSetup(p);
  ZQLOAD::LoadPhraseTables(p);
}

}  // namespace shell
