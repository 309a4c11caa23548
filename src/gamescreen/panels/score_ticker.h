// The score ticker on the game screen's "Ticker" tab: the other games of the day from the league's
// ticker file and schedule, in progress at the same time slot as the game on screen, final, or later.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gamescreen/display/display_geometry.h"

struct Program;

namespace ZqGameDisplay {

// What the window reports of the ticker's controls (twips) and the scroll bar's value.
struct TickerMeasures {
  double PictureWidth = 2490, PictureHeight = 3480;
  std::int32_t PictureBackColor = 0;
  double ScrollWidth = 0;
  int ScrollValue = 0;
  double LabelLeft = 90, LabelHeight = 240;  // TickerLabel(1)
};

struct TickerLabelView {
  std::string Caption;
  Rect Place;
  std::int32_t ForeColor = 0, BackColor = 0;
  bool Centered = false, Bold = false;
};

struct ScoreTickerView {
  enum class Picture { Unchanged, Hidden, Shown };
  Picture PictureState = Picture::Unchanged;  // TickerPicture
  bool Rebuilt = false;  // the scroll bar and the labels below are set; otherwise they stay as they are
  Rect Scroll;
  double LabelWidth = 0;                // of every label
  std::vector<TickerLabelView> Labels;  // the shown labels, in order; every other label is hidden
};

// The clock of a game in progress: "12:00", "1:45.3" (or "1:45" without tenths), "45.3" / ":45".
std::string TickerClockText(int tenths, bool displayTenths);

// Builds the ticker while its tab `tab` is the current one (4) in a league game with the league's
// ticker on; hides it in an exhibition or with the ticker off. Empties a ticker file of more than 34000
// entries; a missing file reads as empty and is not made.
ScoreTickerView ShowScoreTicker(Program& p, int tab, const TickerMeasures& m);

}  // namespace ZqGameDisplay
