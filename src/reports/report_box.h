// The viewer's side of a box score: a box-score report is shown as the graphical box score of box
// record 1 instead of as text. Before each draw the box record's missing teams are found from its text
// lines, and on the client of an internet game the record is rebuilt from the game in progress.
#pragma once

#include <string_view>

struct Program;

namespace reports {

// The keys whose reports are shown as the graphical box score.
bool IsBoxScoreKey(std::string_view key);

}  // namespace reports

namespace ZQSTATREPORT {

// Sets BoxPictureShown to 1 for a box-score report (0 for any other). For such a report, a side whose
// SlotTeam is 0 takes the last league team whose name's first 15 characters equal those of the side's
// line of the box text (lines 4 and 5, leading blanks skipped); on the client of an internet game the
// box record's teams, scores, periods and player names are filled from the game in progress.
void PrepareBoxScore(Program& p);

}  // namespace ZQSTATREPORT
