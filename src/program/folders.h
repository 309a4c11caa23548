// The folders the program works in. Paths end without a separator unless a comment says otherwise.
#pragma once

#include <array>
#include <string>

struct Folders {
  std::string ProgramFolder;      // settings, era file, phrase files, colleges and name lists
  std::string DataRoot;           // veltro-data/basketball
  std::string SeasonsFolder;      // DataRoot/Seasons: one folder per league
  std::string LeagueFolder;       // the open league
  std::string PhotoFolder;        // player photos; ends with '/'
  std::string LogoFolder;         // team logos; ends with '/'
  std::string CourtsFolder;       // court pictures; ends with '/'
  std::string SoundsFolder;       // sounds; ends with '/'
  std::string UniformsFolder;     // uniform pictures; ends with '/'
  std::string ArenasFolder;       // arena pictures; ends with '/'
  std::string ShippedDataFolder;  // where the program's own data files lie (copied into ProgramFolder)
  // The maker's own folders; empty on users' machines. The first (RUDUVADODU_MAKER_FOLDER) gates the
  // calibration report and the maker's other commands and holds the college era data; the second
  // (RUDUVADODU_MAKER_TOOLS_FOLDER) gates the maker's tools window. Each works only while it names an
  // existing folder.
  std::string MakerFolder;
  std::string MakerToolsFolder;
  // SeasonFolderNames, rebuilt with the main window's season list: entry k the k-th league folder
  // listed, for k = 1 to 998; the others empty.
  std::array<std::string, 1000> SeasonFolderNames{};
};
