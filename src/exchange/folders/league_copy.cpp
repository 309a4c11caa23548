#include "exchange/folders/league_copy.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "program/program.h"

namespace {

namespace fs = std::filesystem;

bool EndsWithSeparator(const std::string& s) { return !s.empty() && (s.back() == '/' || s.back() == '\\'); }

// The files directly inside a folder, in name order; subfolders are left out. With `links`, links
// themselves are listed whatever they point to.
std::vector<fs::path> FilesIn(const std::string& folder, std::error_code& ec, bool links = false) {
  std::vector<fs::path> out;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError) || (links && it->is_symlink(typeError))) out.push_back(it->path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool HoldsAFile(const std::string& folder) {
  std::error_code ec;
  return !FilesIn(folder, ec).empty();
}

// True when the two paths name the same existing folder.
bool SameFolder(const std::string& a, const std::string& b) {
  std::error_code ec;
  return fs::equivalent(a, b, ec) && !ec;
}

// True when `folder` lies inside `seasons` at any depth (not `seasons` itself); both are canonical.
bool Inside(const fs::path& folder, const fs::path& seasons) {
  for (fs::path up = folder.parent_path(); !up.empty(); up = up.parent_path()) {
    if (up == seasons) return true;
    if (up == up.parent_path()) break;
  }
  return false;
}

}  // namespace

namespace ZQCOPYDATABASE {

std::string DefaultTarget(const Program& p) {
  return base::WithoutTrailingSeparators(numtext::RTrim(p.folders.LeagueFolder)) + "b";
}

bool CopyDatabase(Program& p, const std::string& targetText, std::string* shownTarget) {
  const std::string typed = numtext::RTrim(targetText);
  const std::string trimmed = base::WithoutTrailingSeparators(typed);
  // Any folder: a path as typed, or a bare name for a folder of the seasons folder.
  // Kept (d): a bare name taken from the program folder would put a league's files among the program's own.
  const std::string target = base::ResolveCase(!trimmed.empty() && trimmed.front() == '/'
                                                   ? trimmed
                                                   : base::JoinPath(p.folders.SeasonsFolder, trimmed));

  // A file under the path as typed: the path names a file, or ends with a separator and names a folder
  // holding files.
  std::error_code ec;
  if (fs::is_regular_file(target, ec) || (EndsWithSeparator(typed) && HoldsAFile(target))) {
    p.prompts->Beep();
    p.prompts->MessageStop(typed + " already exists!", "Folder already exists!");
    return false;
  }
  if (shownTarget != nullptr) *shownTarget = EndsWithSeparator(typed) ? typed : typed + "/";
  const std::string source = base::WithoutTrailingSeparators(numtext::RTrim(p.folders.LeagueFolder));
  const std::vector<fs::path> files = FilesIn(source, ec);
  if (files.empty()) {
    p.prompts->Message("There are no files to install!", "There are no files to install!");
    p.prompts->Beep();
  }

  if (HoldsAFile(target)) {
    if (!p.prompts->AskYesNoStop("Directory already exists, overwrite?",
                                 "Directory already exists, overwrite?"))
      return false;
  } else if (!base::EnsureFolder(target)) {
    p.prompts->Message("The folder " + target + " could not be created!", "Copy Database");
    return false;
  }

  for (const fs::path& file : files) {
    std::error_code copyError;
    fs::copy_file(file, fs::path(target) / file.filename(), fs::copy_options::overwrite_existing, copyError);
    if (copyError) {
      p.prompts->Message(file.string() + " could not be copied: " + copyError.message(), "Copy Database");
      return false;
    }
  }
  return true;
}

}  // namespace ZQCOPYDATABASE

namespace ZqDeleteLeagueFolders {

std::string StartFolder(const Program& p) { return p.folders.SeasonsFolder; }

bool DeleteLeagueFolder(Program& p, const std::string& chosen) {
  constexpr const char* kInvalid = "Invalid Selection!";
  std::error_code ec;
  const fs::path folder = fs::canonical(chosen, ec);
  const fs::path seasons = fs::canonical(p.folders.SeasonsFolder, ec);
  if (ec || !fs::is_directory(folder) || !Inside(folder, seasons)) {
    p.prompts->Message("Double-Click A Valid Season Folder!", kInvalid);
    return false;
  }
  if (SameFolder(folder.string(), p.folders.LeagueFolder)) {
    p.prompts->Message("You Can't Delete The Active League Folder!", kInvalid);
    return false;
  }
  const std::string path = base::WithoutTrailingSeparators(chosen);
  constexpr const char* kTitle = "Delete Season Folder?";
  if (!p.prompts->AskYesNoStop("Delete?\r" + path, kTitle)) return false;
  if (!p.prompts->AskYesNoStop("Please Confirm!\rDelete?\r" + path, kTitle)) return false;

  const std::vector<fs::path> files = FilesIn(folder.string(), ec, true);
  for (const fs::path& file : files) {
    std::error_code removeError;
    fs::remove(file, removeError);
    // A file that cannot be deleted ends the command at once, without a message.
    if (removeError) return false;
  }
  std::error_code removeError;
  fs::remove(folder, removeError);
  return !ec && !removeError;
}

}  // namespace ZqDeleteLeagueFolders
