// The game screen refresh: brings the menus, the inbound flags, the play area, the dead-ball, shot-clock
// and defense labels and the window title in line with the game state, into a view the window applies.
// The window runs the court markers first and, as the view says, the court picture, the scoreboard, the
// box grid and the statistics label panel.
#pragma once

#include <array>
#include <string>

#include "gamescreen/display/display_geometry.h"

struct Program;

namespace ZqGameDisplay {

// Sizes the window reports for the controls the refresh places by (twips).
struct RefreshMeasures {
  double WindowWidth = 0;
  double OffenseFrameHeight = 2625, OvgImageTop = 945, OvgImageHeight = 975, PlayPictureWidth = 8828;
  double DeadballLabelTop = 0, DeadballLabelHeight = 0, ShootCommandTop = 0, BenchCommandHeight = 420;
  double PlayLabelWidth = 0, PlayerChoiceListLeft = 0, PlayerChoiceListTop = 0, PlayerChoiceListWidth = 0;
  double CourtPictureWidth = 0, CourtPictureHeight = 0, DefenseLabelWidth = 0, DefenseLabelHeight = 0;
};

inline constexpr int kZoomItems = 17;

struct RefreshView {
  bool Drawn = false;  // false: nothing on the screen changes
  // Menus. An empty caption or an index of -1 leaves the menu as it is.
  std::array<bool, kZoomItems> ZoomItemEnabled{};
  std::string FullHalfCourtCaption;
  bool QuickNarratorChecked = false, QuickSoundEffectsChecked = false;
  bool ShotVideoChecked = false;
  std::string ShotVideoCaption;
  bool FullCourtIconsEnabled = false, VideoChalkBoardIconsEnabled = false;
  int FullCourtIconChecked = -1, VideoChalkboardIconChecked = -1, IconSizeChecked = -1;
  // The play area.
  int PlayListFontSize = 0;  // PlayerChoiceList
  double PlayerChoiceListHeight = 0;
  Rect OvgImage;             // the logo banner, centred in the play box
  bool ArenaPlaced = false;  // ArenaImage takes the place below (with an arena picture setting)
  Rect ArenaImage;
  bool OvgVisible = false;  // the banner shows where no arena picture does
  std::string PlayCallHelpCaption;
  Rect PlayCallHelpLabel;  // over the play list, as wide as the list from its left + 20
  int PlayCallHelpFontSize = 0;
  bool LoadCourtImage = false;  // the court picture is reloaded (the period has not started)
  // What follows is set only outside fast mode (LabelsDrawn).
  bool LabelsDrawn = false;
  bool ZoomLabelShown = false;
  bool DeadballVisible = false;
  std::string DeadballCaption;
  bool ShotClockLabelsChanged = false, ShotClockLabelsVisible = false;  // ShotclockLabel and ShotClockLabel2
  bool ChatEnabled = false;
  bool Panels = false;  // the scoreboard, the box grid and the statistics label panel are redrawn
  std::string Title;
  bool DefenseLabelDrawn = false;
  std::string DefenseCaption;
  Rect DefenseLabel;
  double DefenseFontSize = 0;
};

// The dead-ball label's text for the game state ("" when the ball is live).
std::string DeadballText(const Program& p);
// "Defense: " with the defending side's type and pressure.
std::string DefenseText(const Program& p);
// The window's caption: date, teams with their records, venue, and the playoff series.
std::string WindowTitle(const Program& p);

// The refresh. Besides the view it repairs DefenseSide, recomputes the inbound flags, GameFontSize,
// CurrentMonth, the ball handler's court slot at a possession's start and, where zones are illegal, the
// defending side's defense type; and works out the court ratings before the panels.
RefreshView RefreshGameScreen(Program& p, const RefreshMeasures& m);

}  // namespace ZqGameDisplay
