// The statistics panels beside the court: the possession arrows, the key pictures, the tab shown, the
// score ticker, and the four tabs' contents (the game statistics comparison, the lineup ratings grids,
// the team analysis grids and the defensive matchup panel), built from the game state into views the
// window draws, together with the sides' game totals.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "gamescreen/display/display_geometry.h"
#include "gamescreen/display/key_pictures.h"
#include "gamescreen/panels/score_ticker.h"
#include "program/game_tables.h"

struct Program;
struct PlayerRecord;

namespace ZqGameDisplay {

// A side's name label on the scoreboard (ScoreLabel): caption and colours, as the scoreboard set them.
struct ScoreLabelLook {
  std::string Caption;
  std::int32_t ForeColor = 0, BackColor = 0;
};

// What the window reports (twips) at the time of the redraw.
struct StatPanelMeasures {
  KeyPictureMeasures Key;
  Rect ShotclockLabel;
  std::array<double, 3> ArrowWidth{0, 165, 165};  // PossesionArrowLabel by element
  double GlabPictureWidth = 0;
  double GlabHeight = 240;  // Glab(1)
  BySide<double> LineupGridWidth{};
  BySide<double> AnalysisGridWidth{}, AnalysisGridHeight{};
  BySide<ScoreLabelLook> ScoreLabel{};
  TickerMeasures Ticker;
};

// One label of the game statistics comparison (Glab). What a flag leaves unset stays as it was.
struct GlabView {
  bool Shown = false;
  bool CaptionSet = false;
  std::string Caption;
  bool Placed = false;  // Left and Top set
  bool Sized = false;   // Width set
  Rect Place;
  bool Bold = false, Centered = false;
  bool ColorsSet = false;
  std::int32_t ForeColor = 0, BackColor = 0;
};

// A "Players" tab grid (TabLineupGrid): the side's five on court with the ratings of its role.
struct LineupGridView {
  std::string Heading;  // cell (0, 1)
  bool RoleHeaderSet = false;
  std::string RoleHeader;  // cell (0, 2)
  std::int32_t FixedForeColor = 0, FixedBackColor = 0, OutsideColor = 0;
  std::array<double, 3> ColumnWidth{};
  std::array<std::array<std::string, 3>, 6> Cells{};  // rows 1..5 (row 0 is the two cells above)
};

// A "Teams" tab side: its label (AnalysisLabel) and grid (AnalysisGrid) of 13 rows by 2 columns.
struct AnalysisView {
  ScoreLabelLook Label;
  std::array<double, 2> ColumnWidth{};
  std::int32_t OutsideColor = 0;
  std::array<std::array<std::string, 2>, 13> Cells{};
  double RowHeight = 0;
};

// The "Match" tab's defensive matchup panel (MatchUpFrame).
struct MatchupView {
  Side PanelSide = Side::Visitor;
  bool FrameVisible = false;
  ScoreLabelLook OffenseTeamLabel, DefenseTeamLabel;
  std::vector<std::string> OffenseLines, DefenseLines;  // court slots 1..5
  bool DefenseListEnabled = false, MatchByPositionEnabled = false, ComputerSuggestEnabled = false;
  bool ComputerMatchupShown = false, ComputerMatchupChecked = false;
};

struct StatPanelsView {
  bool Drawn = false;          // false: every panel stays as it was
  bool PicturesShown = false;  // outside fast mode the two pictures below are set
  KeyPicture KeyPlayer, PanelPlayer;
  std::array<bool, 3> ArrowVisible{};  // PossesionArrowLabel by element 1, 2
  std::array<Rect, 3> Arrow{};         // their places (sizes unchanged)
  int Tab = 0;                         // GamescreenTab's current tab
  ScoreTickerView Ticker;
  std::array<GlabView, 61> Glab{};  // by element 1..60
  BySide<LineupGridView> Lineup{};
  BySide<AnalysisView> Analysis{};
  MatchupView Match;
};

// The text of a lineup grid's ratings cell: fixed-width right-aligned ratings of the side's role (outside,
// inside, drive, three on offense; man, inside, forcing turnovers on defense), each above 10 shown as 10.
std::string LineupRatingsText(const PlayerRecord& player, bool offense);
// A team rating 1..10 from a court-rating sum x: x = a gives 5, each d above or below moves it by one.
int AnalysisRating(double x, double a, double d);

// Redraws the panels; returns an undrawn view while the presentation holds them or slot 1 holds no
// league team. Also sums the sides' game totals, works out the court ratings, restores the stored tab
// (a number above 4 becomes 0) and resets the panel side's matchups to slot-for-slot while it plays a
// zone.
StatPanelsView UpdateStatPanels(Program& p, const StatPanelMeasures& m);

}  // namespace ZqGameDisplay
