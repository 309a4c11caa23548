#include "folders/program_folders.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/paths.h"
#include "base/record_file.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace fs = std::filesystem;

namespace ZQMAINMENU {

std::string HomeFolder() {
  if (const char* home = std::getenv("RUDUVADODU_HOME"); home && *home) return home;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return base::JoinPath(xdg, "ruduvadodu");
  const char* user = std::getenv("HOME");
  return base::JoinPath(base::JoinPath(user && *user ? user : ".", ".local/share"), "ruduvadodu");
}

namespace {

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool IsFolder(const std::string& folder) {
  std::error_code ec;
  return !folder.empty() && fs::is_directory(folder, ec);
}

}  // namespace

std::string MakerFolderSetting() { return Setting("RUDUVADODU_MAKER_FOLDER"); }
std::string MakerToolsFolderSetting() { return Setting("RUDUVADODU_MAKER_TOOLS_FOLDER"); }

bool MakerFolderExists(const Program& p) { return IsFolder(p.folders.MakerFolder); }
bool MakerToolsFolderExists(const Program& p) { return IsFolder(p.folders.MakerToolsFolder); }

void SetUpFolders(Program& p, const std::string& home, const std::string& shippedDataFolder) {
  Folders& f = p.folders;
  f.ProgramFolder = base::JoinPath(home, "program");
  f.DataRoot = base::JoinPath(home, "veltro-data/basketball");
  f.SeasonsFolder = base::JoinPath(f.DataRoot, "Seasons");
  f.LeagueFolder = f.SeasonsFolder;
  f.PhotoFolder = base::JoinPath(f.DataRoot, kPlayerPhotosFolderName) + "/";
  f.LogoFolder = base::JoinPath(f.DataRoot, "TeamLogos/");
  f.CourtsFolder = base::JoinPath(f.DataRoot, "Courts/");
  f.SoundsFolder = base::JoinPath(f.DataRoot, "Sounds/");
  f.UniformsFolder = base::JoinPath(f.DataRoot, "Uniforms/");
  f.ArenasFolder = base::JoinPath(f.DataRoot, "Arenas/");
  f.ShippedDataFolder = shippedDataFolder;
  for (const std::string* folder :
       {&f.ProgramFolder, &f.DataRoot, &f.SeasonsFolder, &f.PhotoFolder, &f.LogoFolder, &f.CourtsFolder,
        &f.SoundsFolder, &f.UniformsFolder, &f.ArenasFolder}) {
    base::EnsureFolder(*folder);  // errors ignored: a folder that cannot be made shows later
  }
}

namespace {

// Copies each file of `from` that `to` lacks; the user's own files are never overwritten.
void InstallMissingFiles(const std::string& from, const std::string& to) {
  std::error_code ec;
  if (from.empty() || !fs::is_directory(from, ec)) return;
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    if (!entry.is_regular_file(ec)) continue;
    std::string name = entry.path().filename().string();
    if (name.starts_with(".")) continue;
    std::string target = base::JoinPath(to, name);
    if (base::PathExists(target)) continue;
    try {
      base::CopyFileSafely(entry.path().string(), target);
    } catch (const base::FileError&) {
      // A file that cannot be installed is missing later, as if it had not been shipped.
    }
  }
}

}  // namespace

void InstallShippedData(const Program& p) {
  const std::string& from = p.folders.ShippedDataFolder;
  InstallMissingFiles(from, p.folders.ProgramFolder);
  // The program's own sound files go into the sounds folder.
  if (!from.empty()) InstallMissingFiles(base::JoinPath(from, "Sounds"), p.folders.SoundsFolder);
}

}  // namespace ZQMAINMENU
