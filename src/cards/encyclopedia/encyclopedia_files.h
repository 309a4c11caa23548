// The encyclopedias: ten names in the settings, one current; each a player file (the name) and a team
// file (the name and "-Team") of 1500-byte records in the data root, appended season by season. Here:
// their paths, reading them (a missing file is made empty as it is opened), the seasons they hold,
// and the maintenance commands that change them in place.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/records/player_record.h"
#include "storage/records/team_record.h"

struct Program;

namespace ZQENCYCLOPEDIA {

inline constexpr std::size_t kEncRecordLength = 1500;

// The trimmed current name (empty when it is not one file name) and the paths of its two files in the
// data root, matched without regard to case; empty without a usable name or data root.
std::string CurrentName(const Program& p);
std::string PlayerFilePath(const Program& p);
std::string TeamFilePath(const Program& p);
// The files of any encyclopedia name.
std::string PlayerFilePathOf(const Program& p, const std::string& name);
std::string TeamFilePathOf(const Program& p, const std::string& name);

// The records of a file: the whole part of length / 1500 + 0.5; 0 for a missing file.
std::int64_t RecordCount(const std::string& path);
// All records of a file, in record order; a missing file is made empty and holds none.
std::vector<PlayerRecord> ReadPlayerFile(const std::string& path);
std::vector<TeamRecord> ReadTeamFile(const std::string& path);
// Appends the records after the last one of the file (making it when missing).
void AppendPlayers(const std::string& path, const std::vector<PlayerRecord>& players);
void AppendTeams(const std::string& path, const std::vector<TeamRecord>& teams);

// A player record is counted in the season list when its team number is not 0, not 999 and not above
// 720, and its season year is 1876..2100.
bool CountedPlayerSeason(const PlayerRecord& r);

// BuildSeasonsIncludedList's logic: rebuilds the season flags from the current files and gives the
// season list: a label for each season held, then "Seasons: All N"; or the one entry "None".
std::vector<std::string> BuildSeasonsIncludedList(Program& p);
// The label of season `year`: "1996 (Player)", "1996 (Team))", "1996 (Player and Team)"; "" when
// neither file holds it.
std::string SeasonLabel(const Program& p, int year);
// The labels of every season held, in year order (the adding window's list).
std::vector<std::string> SeasonLabels(const Program& p);
// The list's text when it holds seasons: "Seasons:" and the count ("Seasons:12"); "" for "None".
std::string SeasonsListText(const std::vector<std::string>& list);

// EncyclopediaList_Click: the entry at `index` (0..9) becomes current, the settings are saved, and the
// season list is rebuilt and given.
std::vector<std::string> EncyclopediaList_Click(Program& p, int index);

// SeasonsIncludedList_Click: the text both year boxes receive (the whole label, or "" for the
// "Seasons: All" entry), or nullopt when the list holds only "None" (nothing happens).
std::optional<std::string> SeasonsIncludedList_Click(const std::vector<std::string>& list,
                                                     const std::string& chosen);

// Clean Encyclopedia: after "Clean encyclopedia and remove duplicate entries?", rewrites the player
// file keeping the first of each group of records with equal names (15 stored characters each, without
// regard to case), season year and minutes, field-goal and free-throw attempts of lines 1 and 2, in
// order; then "Cleanup Complete!". A file of 999 bytes or less is left without a message. True when
// the file was rewritten. `working` is told true when the rewrite starts and false when it is done,
// before the closing message.
bool CLEANENCYCLOPEDIA_Click(Program& p, const std::function<void(bool working)>& working = {});

// Erase Encyclopedia: after two questions, empties both files. True when they were emptied.
bool ERASEENCYCLOPEDIA_Click(Program& p);

// Delete Found Records: after two questions, marks each record of the found list deleted: a player
// record's team number becomes 0, or, after a team search, the team record's in-use value becomes 0;
// nothing else of either file changes. The season flags are rebuilt. True when records were marked.
bool DELETEFOUNDRECORDS_Click(Program& p);

}  // namespace ZQENCYCLOPEDIA

namespace ZqEncEditNames {

// A name an encyclopedia may take: one file-name component of 1 to 20 characters.
bool ValidName(const std::string& name);

// Save with the ten boxes' texts (elements 0..9 for names 1..10) and the names shown at activation: a
// blank box keeps its name; a name that cannot be taken is told and kept as it was; the settings are
// saved; then, for each name that changed other than in letter case, the old name's player file (when
// it holds more than 100 bytes) and team file (when it holds a record) are copied to the new name,
// unless a file of the new name exists, which is told and kept. True when the names were saved.
bool Command1_Click(Program& p, const std::vector<std::string>& boxes,
                    const std::vector<std::string>& oldNames);

}  // namespace ZqEncEditNames

namespace ZqEditEncyclopediaTeamAbbreviations {

// Make Changes: every player record of the current encyclopedia whose trimmed abbreviation equals the
// trimmed `oldText` (letter case counts) takes `newText` (cut to three characters), after the question
// "Confirm: Change All Players With '<old>' to '<new>?"; then "Modification Complete!". A blank old
// text gives "You Must Specify A New Abbreviation!". `working` is told true once the question is answered
// Yes and false before the closing message (the hourglass). Gives the number of records changed.
int EditCommand_Click(Program& p, const std::string& oldText, const std::string& newText,
                      const std::function<void(bool working)>& working = {});

}  // namespace ZqEditEncyclopediaTeamAbbreviations
