// The game recaps window's logic: the league's played games for one team or all, and the recap report
// of the chosen games (the head of each box score, optionally the game's leaders and the box score's
// body) written into the league folder as a text file or an HTML page and opened on the desktop.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "storage/records/box_record.h"

struct Program;

namespace ZqGameRecaps {

inline constexpr int kMostGameRows = 10001;  // the game list holds the newest games up to this many

// The recap file's default name: "Recap-" + the trimmed league name + " " + the computer's date
// "mm-dd-yyyy".
std::string DefaultRecapName(const Program& p);

// The extension of a file type row: 0 ".txt", 1 ".htm".
std::string FileExtension(int fileType);
// A choice of file type: stored in the settings as the window's choice and saved.
void ChooseFileType(Program& p, int fileType);

// The rows of the team list after "All Teams": the teams in use, by name (the names as stored).
struct TeamRow {
  std::string name;  // without trailing blanks
  int team = 0;
};
std::vector<TeamRow> TeamRows(const Program& p);
// The team list row to select on activation: the saved one, or "All Teams" (0, saved too) when the
// league has fewer rows now.
int SavedTeamRow(Program& p, int rowCount);

// The played games of `team` (0 = every team), newest first, read from the results file:
// "October  5 Boston 98 New York 95" and the game's box file. Leaves the game date's calendar month and
// month order at those of the last game listed.
struct GameRow {
  std::string text;
  std::string boxFile;
};
std::vector<GameRow> BuildBoxList(Program& p, int team);

// The leader rows of the game in box record `box`, from its schedule entry (none when the schedule
// holds no entry of these teams, date and score); an empty row follows them when `withBox`.
std::vector<std::string> GameLeaderLines(const Program& p, const BoxScoreRecord& box, bool withBox);
// The box score's body: text lines 6 to 65 through the "Game MVP" row, one of the two empty rows
// before "Lead Changes" left out.
std::vector<std::string> BoxBodyLines(const BoxScoreRecord& box);

// A request of "Create Recap Report".
struct RecapRequest {
  std::string name;                   // the file name as typed, without its extension
  int fileType = 0;                   // 0 text file, 1 HTML page
  std::vector<std::string> boxFiles;  // the selected games' box files, top of the list first
  bool leaders = true;
  bool box = false;
};
enum class RecapResult { Refused, Declined, Failed, Written };

// "Create Recap Report": checks the name and the selection, asks before replacing a file that holds
// something, writes the recap of each game (each restored from its box, its two teams loaded into slots 1
// and 2) and opens the recap with the desktop (when no program there opens it, the user is told). The file
// is the trimmed name plus the extension, inside the league folder: a name holding a folder, a box file
// that is missing or cannot be read, or a file that cannot be written ends the command with its message
// (Failed), and the window then puts the default name back. `busy` is called once the name and the
// selection have passed their checks, when the command starts its work (the window shows the hourglass
// from then on).
RecapResult CreateRecapReport(Program& p, const RecapRequest& request,
                              const std::function<void()>& busy = {});

// The recap rows of `request`'s games, text form (the HTML page frames them); base::FileError when a
// box file is missing or cannot be read.
std::vector<std::string> RecapLines(Program& p, const RecapRequest& request);
// The HTML page of recap rows: the frame's tag rows, the rows escaped after <PRE>, the PRE block left
// open.
std::vector<std::string> HtmlRecapLines(const std::vector<std::string>& rows);

// "Exit": the window's team row, "Leaders" and "Box" are kept in the league's rules, which are saved.
void SaveChoices(Program& p, int teamRow, bool leaders, bool box);

}  // namespace ZqGameRecaps
