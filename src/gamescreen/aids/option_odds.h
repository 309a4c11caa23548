// The help list of expected results: for one offensive player, what would happen if he took the play
// now (how often he would shoot, make the shot, lose the ball and draw a foul), worked out by the
// possession engine's chance procedures in what-if mode. Nothing of a real play happens: no result is
// drawn, nothing is booked and the clock does not run.
#pragma once

#include <string>

struct Program;

namespace ZqSetHelpList {

// What the play analysis window gives a run outside a game in progress: whether its current play tab
// is "Drive", and the open status the user gave the row (list index 0 "0", 1..3 "*".."***", 4 "Ball").
struct AnalysisRow {
  bool DriveTab = false;
  int OpenIndex = 4;
};

// Evaluates player `player` (roster place 1..30 of the offense side; "" and nothing done for another
// value) and returns his 18-character line:
// shot rate, make rate ("#.000"), turnover rate and foul rate. OptionOddsLines is emptied and the line
// written at his court slot (OddsSlot; the last slot found, else the one before). During a game the
// open status of his slot scales the rates; outside one (the play analysis) `analysis` does.
// BallHandler, BallHandlerSlot and OffenseCall are put back; BallDefender, BallCoverage, the chances,
// the season years and the era averages are left as computed.
std::string BuildOptionOddsText(Program& p, int player, const AnalysisRow& analysis = {});

// The line of the four rates from the chances per 1000 (the make chance of the call's kind of shot) and
// the open factor, which scales all but the make rate.
std::string OddsLine(int shotChance, int makeChance, int turnoverChance, int foulChance, double openFactor);

}  // namespace ZqSetHelpList
