// The game screen's text reports of the game in progress: the box score with its scoring plays, the
// scoring by quarter, the scoring plays and the shot chart, each written to the report file and shown
// by the report router; and the gates of their commands and of the Setup menu.
#pragma once

#include <string>
#include <vector>

#include "program/side.h"

struct Program;

namespace ZQGAMESCREEN {

// What a gated game-screen command does.
enum class CommandGate {
  Run,
  Beep,     // the window beeps and nothing else happens
  Nothing,  // nothing happens (no beep)
};

// The Box button and menus: a beep before the starting lineups are recorded; nothing in an internet
// game on the computer whose side is not deciding.
CommandGate BoxGate(const Program& p);
// The Shot Chart menu: as the box, and nothing before the opening tip.
CommandGate ShotChartGate(const Program& p);
// The Setup menu: nothing in an internet game on the computer whose side is not deciding, a beep in an
// internet game before the opening tip. When it runs, the window shows the preferences, then reloads
// the court picture, lays out and refreshes the screen.
CommandGate SetupMenuGate(const Program& p);

// The box score of the game so far with, when the preferences ask for it, its scoring plays; shown
// under "BOX". Runs without a gate (the auto-play window calls it directly).
void BoxScoreView(Program& p);

// The scoring plays as the box score lists them: the box record's abbreviations and short names, the
// clock as the rules' display-tenths setting writes it.
std::vector<std::string> BoxScoringPlayLines(const Program& p);
// The scoring plays as their own report lists them: the team records' abbreviations, the scorers' last
// names, tenths under two minutes whatever the rules say.
std::vector<std::string> ScoringPlaysReportLines(const Program& p);
// The report "BOX-OLD": empty before the first score.
void ScoringPlaysMenu_Click(Program& p);

// Each scorer's points by period, then each side's, by side.
std::vector<std::string> ScoringByQuarterLines(const Program& p);
void ScoringByQuarterMenu_Click(Program& p);

// The shot chart lines: per side the starters, the others by time on court, and the side's totals.
std::vector<std::string> ShotChartLines(const Program& p);
// A player's six shot-kind fields from column 16 on, appended to `line`.
void PlayerShotChartLine(const Program& p, Side side, int player, std::string& line);
// The side's totals of its own players (team number of the side) in the same fields.
void TeamShotChartLine(const Program& p, Side side, std::string& line);
// Writes and shows the shot chart when the gate lets it run; gives the gate.
CommandGate ShotChartMenu_Click(Program& p);

}  // namespace ZQGAMESCREEN
