// Upkeep of the open league folder from the main window's Utilities menu, and the picture and sound
// packages of the program folder, unpacked into the folders the program reads them from.
#pragma once

#include <string>

struct Program;

namespace ZQMAINMENU {

inline constexpr const char* kLogoPackage = "BasketballLogos.zip";
inline constexpr const char* kCourtPackage = "ProBasketballCourts.zip";
inline constexpr const char* kSoundPackage = "BasketballSoundPackage.zip";

// The clearing of original-team abbreviations reads at most this many player records.
inline constexpr int kClearedPlayersLimit = 32000;

// Each unpacks its package of the program folder into the folder the program reads (the logo, court
// or sound folder), creating the folder when missing, and returns "" or why it could not: a missing
// or refused package, a folder that cannot be written. A refused package writes nothing.
std::string UnzipLogos(const Program& p);
std::string UnzipStadiums(const Program& p);
std::string UnzipSounds(const Program& p);

// "Reinstall Generic Logos", "Reinstall Courts", "Reinstall Sound Effects": unpack the package again
// and say "Reinstall Complete!", or tell why it could not be unpacked.
void ReinstallGenericLogosMenu_Click(Program& p);
void ReinstallCourtsMenu_Click(Program& p);
void ReinstallSoundEffectsMenu_Click(Program& p);

// "Clean League Folder": after the question, every player record of the player file that no roster of
// a team in use names and that is not a free agent (team 999) gets team number 0 and blank first and
// last names. The league-wide player table then holds every record of the file.
void CleanLeagueFolder_Click(Program& p);

// "Clear Player Original Team Abbreviations": after the question, the original-team abbreviation of
// each of the first kClearedPlayersLimit player records becomes blank; the league-wide player table
// holds those records.
void ClearOriginalTeamDesignationsMenu_Click(Program& p);

// The logo file of a team by its name: the trimmed name and ".jpg", or the name of the logo package
// for the teams whose names it spells otherwise. A separator in the name becomes "-", so the logo stays
// one file name in the logo folder.
std::string LogoFileForTeam(const std::string& teamName);

// "Assign VLT Logos To All Teams" and "Assign VLT Courts To All Teams": every team in use is loaded
// into slot 1, given its logo, or its court pictures derived again, and saved; then "Assignment
// Complete!".
void AssignVLTLogosMenu_Click(Program& p);
void AssignVLTCourtsMenu_Click(Program& p);

}  // namespace ZQMAINMENU
