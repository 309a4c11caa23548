// The folders of the program on this platform, created on start-up, and the shipped data files.
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

// The home folder: RUDUVADODU_HOME, else $XDG_DATA_HOME/ruduvadodu, else ~/.local/share/ruduvadodu.
std::string HomeFolder();

// The maker's first folder: RUDUVADODU_MAKER_FOLDER when set, else empty (no calibration report and
// no other maker command).
std::string MakerFolderSetting();
// The maker's second folder: RUDUVADODU_MAKER_TOOLS_FOLDER when set, else empty (no tools window).
std::string MakerToolsFolderSetting();

// True when p.folders.MakerFolder names an existing folder: only then do the maker's commands work.
bool MakerFolderExists(const Program& p);
// True when p.folders.MakerToolsFolder names an existing folder: only then does the tools window open.
bool MakerToolsFolderExists(const Program& p);

// Sets every folder of p.folders under `home` and creates the program folder, the data root and its
// subfolders (Seasons, PlayerPhotos, TeamLogos, Courts, Sounds, Uniforms, Arenas); folders that exist
// are fine. The league folder starts as the Seasons folder until the settings name another.
void SetUpFolders(Program& p, const std::string& home, const std::string& shippedDataFolder);

// Copies each file of the shipped data folder that is missing from the program folder into it; the
// user's own copies are never overwritten.
void InstallShippedData(const Program& p);

}  // namespace ZQMAINMENU
