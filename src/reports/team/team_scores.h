// The team reports window's game list: one line per played game of the team found in the results, with
// score, record and, when the result carries them, both sides' line statistics, then one line per
// unplayed game of the schedule; and the labels above the list.
#pragma once

#include <string>
#include <vector>

struct Program;

namespace ZQTEAMREPORTS {

struct GameList {
  std::vector<std::string> lines;  // played games first, then unplayed ones
  // The result index of each played-game line, by line index (0 = the first line).
  std::vector<int> resultIndex;
  int playedLines = 0;
  std::string teamCaption;    // TeamLabel
  std::string recordCaption;  // RecordLabel
  std::string coachCaption;   // CoachLabel
  // HeaderLabel; unset (the caption stays) for a three-point-line byte other than 0 or 1.
  std::string headerCaption;
  bool headerSet = false;
};

// The season label of a season year: the year, "-", and its last two digits plus one without leading
// zeros, 100 being 0 (2019-20, 2008-9, 1999-0).
std::string SeasonLabel(int year);

// The team's caption: its name and, when it differs, its nickname, after the season label unless the
// name begins with a number; a college team's division is added after " - " when its trimmed name is
// longer than `divisionMinimum` characters.
std::string TeamCaption(const Program& p, int team, int divisionMinimum);

// The date of a game of month `month` (1..12) and `day` as the list shows it: "Oct 5 ".
std::string GameDate(const Program& p, int month, int day);

// The list of team `team` from the results in memory and the schedule in memory (every played game,
// newest first when the settings' game-log order is 0).
GameList BuildGameList(const Program& p, int team);

}  // namespace ZQTEAMREPORTS
