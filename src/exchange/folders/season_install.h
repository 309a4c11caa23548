// Season installation: a season package (a zip of one league folder) becomes a new league folder in the
// seasons folder and the open league, opened as the loaders open any folder, whatever of the league's
// files it holds. The package is checked whole and unpacked into a staging folder of its own first;
// only then is the league folder touched: a new one takes the staged league whole, and one that holds
// files changes places with the staged league at once, once the staged league holds a copy of the
// folder's files that the package does not bring, the old league waiting in the staging folder until the
// new one has opened.
// Kept (b): unpacked straight into the folder, an installation killed halfway would leave a mix of the
// old league's files and the new one's. A failed installation leaves the league folder byte for byte and
// the open league as they were, and after a kill halfway the next start-up puts the old league back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Program;

namespace ZQINSTALLFORM {

// Program-folder packages at least this long stay where they are when the window opens.
inline constexpr std::uintmax_t kCopiedPackageLimit = 1000000;

// The staging folders of installations in the seasons folder (kStagingFolderPrefix, IsStagingFolderName)
// are locked through their file kStagingLockName while an installation uses them.
inline constexpr const char* kStagingLockName = ".lock";

// At start-up: removes the staging folders of the seasons folder that a killed installation left
// (those whose lock no running installation holds), after putting back the old league of a folder that
// such an installation was replacing (a staging folder whose old league cannot be put back stays).
void RemoveStaleStagingFolders(const Program& p);

// True when `name` is a package name by its pattern: it holds ".zip" or ".exe" (in any case).
bool IsPackageName(const std::string& name);

// The window's opening: each package of the program folder whose name begins with upper-case "ZQ"
// and that is shorter than kCopiedPackageLimit is copied into the seasons folder, replacing a file of
// that name in any case. A package that cannot be copied is left out.
void CopyProgramPackages(const Program& p);

// The package list of `folder`: its packages sorted by name without regard to case; only those whose
// names begin with "ZQ" in any case unless `displayAll`. A missing folder lists nothing.
std::vector<std::string> ListPackages(const std::string& folder, bool displayAll);

// The packages of each of `folders` in turn (as ListPackages lists them with `displayAll` off), each as
// its full path: the packages a first start offers.
std::vector<std::string> ListPackagesIn(const std::vector<std::string>& folders);

// The folder name proposed for a chosen package: its name without the last four characters.
std::string ProposedFolderName(const std::string& packageName);

// The folder "Look In Downloads Folder" opens: the user's "Downloads" folder in the users' folder, or
// the users' folder itself when the user name is empty.
std::string DownloadsFolder(const std::string& usersFolder, const std::string& userName);

// The folder-name box after a change: its leading "/", "\", "*", "-", " ", "=", "%" and "#" removed.
std::string CleanFolderName(const std::string& text);

// What an installation did: whether the league was installed and opened, and its folder.
struct InstallResult {
  bool installed = false;
  std::string leagueFolder;
};

// "Begin Installation": installs the package at `packagePath` into the league folder `folderName`
// (blanks around it removed; one folder name) of the seasons folder and opens it as the league, with
// every player's photo file name set from his names and the league-wide player table filled from its
// player file; then "Installation Complete!". An empty name asks for a season; with no package the
// folder (made when missing) opens as it stands, and so it does for a package that cannot be read at
// all, which is told in place of "Installation Complete!". A package whose members are not safe to
// unpack is refused before anything is touched. A folder that holds files takes the package's files in
// place of those of the same name (its other files stay) only after "Directory already exists,
// overwrite?", asked before the package is unpacked. A package lacking some of the league's files
// installs what it holds; a member that cannot be unpacked is left out, which the user is told in place
// of "Installation Complete!". A journal in the package is not installed. Any other failure is reported,
// installs nothing and keeps the open league.
InstallResult InstallSeason(Program& p, const std::string& packagePath, const std::string& folderName);

// The photo file name of a player: his trimmed first name, "_", his trimmed last name and ".jpg",
// cut to the 25 characters of the field.
std::string PhotoFileName(const std::string& firstName, const std::string& lastName);

}  // namespace ZQINSTALLFORM
