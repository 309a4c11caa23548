#include "exchange/folders/resume_list.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/program.h"

namespace ZQRESUMECHOICES {

namespace fs = std::filesystem;

std::vector<std::string> ListSavedGames(const Program& p) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(p.folders.LeagueFolder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (numtext::UCase(name).find(".ZAZ") != std::string::npos) out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string ua = numtext::UCase(a), ub = numtext::UCase(b);
    return ua != ub ? ua < ub : a < b;
  });
  return out;
}

std::vector<std::string> SavedGameFiles(const std::string& mainFile) {
  const std::string stem = mainFile.substr(0, mainFile.size() >= 4 ? mainFile.size() - 4 : 0);
  return {mainFile, stem + ".Ha2", stem + ".Ha3"};
}

bool DeleteSavedGame(Program& p, const std::string& mainFile) {
  if (!base::IsBareFileName(mainFile)) return false;
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, mainFile));
  if (path.empty()) return true;
  std::error_code ec;
  fs::remove(path, ec);
  if (ec) p.prompts->Message(mainFile + " could not be deleted: " + ec.message(), "Resume Game");
  return !ec;
}

void AskDeleteSavedGame(Program& p, const std::string& mainFile) {
  const std::string question = "Delete " + mainFile;
  if (p.prompts->AskYesNoStop(question, question)) DeleteSavedGame(p, mainFile);
}

bool ClearSavedGames(Program& p) {
  constexpr const char* kQuestion = "Clear All Saved Games?";
  if (!p.prompts->AskYesNoStop(kQuestion, kQuestion)) return false;
  for (const std::string& name : ListSavedGames(p)) DeleteSavedGame(p, name);
  return true;
}

}  // namespace ZQRESUMECHOICES
