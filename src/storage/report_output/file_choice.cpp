#include "storage/report_output/file_choice.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/program.h"

namespace fs = std::filesystem;

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

namespace ZqMakerSaveFile {

void Activate(Program& p) {
  ExportState& e = p.exportFile;
  e.ExportCancelled = false;
  e.ExportFolder = p.folders.LeagueFolder;
  e.ExportFileName.clear();
}

std::vector<std::string> ListFiles(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  const std::string wanted = Lower(extension);
  std::error_code ec;
  for (fs::directory_iterator it(base::ResolveCase(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (!it->is_regular_file(typeError)) continue;
    const std::string name = it->path().filename().string();
    if (Lower(name).find(wanted) != std::string::npos) out.push_back(name);
  }
  std::sort(out.begin(), out.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
  return out;
}

std::string ClickedFileName(const std::string& fileName) {
  return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : "";
}

bool SaveCommand(Program& p, const std::string& typedName) {
  const std::string name = numtext::Trim(typedName);
  if (name.empty()) {
    const char* text = "You must enter a file name!";
    p.prompts->Message(text, text);
    return false;
  }
  p.exportFile.ExportFileName = name + p.exportFile.ExportExtension;
  return true;
}

void CancelCommand(Program& p) {
  p.exportFile.ExportFolder.clear();
  p.exportFile.ExportFileName.clear();
  p.exportFile.ExportCancelled = true;
}

void CloseWindow(Program& p) { p.exportFile.ExportCancelled = true; }

std::string ChosenPath(const Program& p) {
  const ExportState& e = p.exportFile;
  if (e.ExportFolder.empty() || e.ExportFileName.empty()) return "";
  return base::JoinPath(e.ExportFolder, e.ExportFileName);
}

}  // namespace ZqMakerSaveFile

namespace ZQDISKCHOICE {

bool MustAsk(const std::string& path) {
  std::error_code ec;
  const std::string existing = base::ResolveCase(path);
  if (!fs::is_regular_file(existing, ec)) return false;
  const std::uintmax_t size = fs::file_size(existing, ec);
  return !ec && size >= kAskFromBytes;
}

void Command1(Program& p) { p.exportFile.ExportWriteMode = WriteModeChoice::Output; }
void Command2(Program& p) { p.exportFile.ExportWriteMode = WriteModeChoice::Append; }
void Command3(Program& p) { p.exportFile.ExportWriteMode = WriteModeChoice::Cancel; }

}  // namespace ZQDISKCHOICE
