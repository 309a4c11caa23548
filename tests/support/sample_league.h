// The sample league the program ships, installed from its season package as a first start installs it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/folders/season_install.h"
#include "program/program.h"

namespace testsupport {

// Installs the one season package offered in the program and Seasons folders of a started program
// and opens its league. False when there is not exactly one package or the installation fails.
inline bool InstallSampleLeague(Program& p) {
  const std::vector<std::string> packages =
      ZQINSTALLFORM::ListPackagesIn({p.folders.ProgramFolder, p.folders.SeasonsFolder});
  if (packages.size() != 1) return false;
  const std::string name = std::filesystem::path(packages[0]).filename().string();
  return ZQINSTALLFORM::InstallSeason(p, packages[0], ZQINSTALLFORM::ProposedFolderName(name)).installed;
}

}  // namespace testsupport
