// The dashboard's playoff panel of a playoff module: a header, then one line for each series whose two
// teams are known, series by series across the five brackets, telling who meets whom, how the series
// stands or the score of a single-game round.
#pragma once

#include <string>

#include "dashboard/news_standings.h"

struct Program;
struct PlayoffRecord;

namespace ZQMAINMENU {

// The line of series `series` of bracket `bracket`, or "" when the series gets none (a team not yet
// known, or a team number past the team table).
std::string PlayoffSeriesLine(const Program& p, const PlayoffRecord& playoffs, int bracket, int series);

// Fills the news labels from label 1: the header ("   Tournament " in a league of two periods, else
// "   Playoffs ") and the series lines of the league's playoff record, freshly loaded, in columns of 23
// lines from the layout cursor's LayoutX on; then shows them and measures LowestSlabTop. The labels
// stand for no team.
void PaintPlayoffs(Program& p, const NewsArea& area);

}  // namespace ZQMAINMENU
