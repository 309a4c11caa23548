// The zip of league files: chosen groups of the open league's files, with the box files and films of
// chosen games, packed into one archive in the league folder.
#pragma once

#include <string>
#include <vector>

#include "exchange/mail/exchange_file.h"

struct Program;

namespace ZQZIPLEAGUEFILES {

// "ZQ", the league's name trimmed, "-LeagueFile-", the date text ("mm-dd-yyyy") and ".zip".
std::string DefaultZipName(const std::string& leagueName, const std::string& dateText);
// The name typed, trimmed, with ".zip" appended unless it ends in ".ZIP" in any case; "" when nothing
// is left or when it is not one bare file name.
std::string ZipFileNameOf(const std::string& typed);
// The choices of "Select Most Recent:": a line of 99 hyphens, then "25 Games", "50 Games" ... up to
// the count of results.
std::vector<std::string> RecentGameChoices(int resultCount);
// The games a choice of that list marks (the number it begins with; 0 for the hyphens).
int RecentGameCount(const std::string& choice);

// The game list: every results row, newest first.
std::vector<ZQEXPORTGAMES::GameRow> ListGames(const Program& p);

// The film file of results row `row`, as the booking of a played game names it.
std::string ResultFilmFileName(const Program& p, int row);

struct ZipChoices {
  bool PlayerCheck = true;
  bool ScheduleCheck = true;
  bool RulesCheck = true;
  bool RecordsCheck = true;
  bool AddressBookCheck = false;
  bool BoxScoreCheck = true;
  bool TeamLogosCheck = false;
  std::vector<int> MarkedRows;  // results rows of the marked games, in the list's order
};
// The names of the files to pack, in order, each once (names compared without regard to case); a name
// from a record that is not one bare file name is left out.
std::vector<std::string> ZipMembers(const Program& p, const ZipChoices& choices);

// Writes the archive `zipName` in the league folder (replacing one there) with the members that are
// in the league folder. "" or the problem.
std::string WriteLeagueZip(const Program& p, const std::string& zipName, const ZipChoices& choices);

}  // namespace ZQZIPLEAGUEFILES
