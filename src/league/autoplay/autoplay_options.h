// The auto-play window's display options and the places of its game panels: the remembered side tab,
// the standings by total or conference record, the score ticker, how far the panel area scrolls, and
// where each game panel stands.
#pragma once

#include <vector>

struct Program;

namespace ZQAUTOPLAY {

// The side tab shown (0 "Leaders", 1 "Live", 2 "Highlights") is remembered in the settings.
void RememberSideTab(Program& p, int tab);
// "Total Record" (false) or "Conference" (true): the rules keep the choice; the standings are redrawn.
void StandingsOption_Click(Program& p, bool conference);
// "Ticker (Hide Scores)": the rules keep the box's value; a user's click (not the window's own setting
// of the box) also redraws the day and the standings.
void TickerCheck_Click(Program& p, bool ticked, bool setByCode);

// The top of the panel area, in twips, at scroll value v: each step is a panel's height and a gap of
// 0.26 x the room the three panels of a row leave beside the scroll bar.
double PanelAreaTop(double outerWidth, double scrollWidth, double frameWidth, double frameHeight, int v);
// The scroll value that brings the game's panel (from 0) into view at scroll value v: panels 3v + 1 to
// 3v + 18 count as in view; a panel above them scrolls to panel / 3 (nearest, at least 0), one below
// them to panel / 3 (nearest, at most the scroll bar's maximum).
int PanelScrollValue(int panel, int v, int maximum);
// The panel on which a game of panel `panel` is shown now playing: a panel above 200, past those the
// window makes at its load, counts as panel 1.
int NowPlayingPanel(int panel);

// Where each game panel's frame stands, in twips, for panels 0 to `count`: panel 0 where it was
// designed, the others in rows of three, a gap of 0.03 x the room the row leaves apart.
struct PanelPlace {
  double left = 0;
  double top = 0;
};
std::vector<PanelPlace> PanelPlaces(double outerWidth, double scrollWidth, double frameLeft, double frameTop,
                                    double frameWidth, double frameHeight, int count);

}  // namespace ZQAUTOPLAY
