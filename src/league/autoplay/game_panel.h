// One game panel of the auto-play window's day display: each side's name, score, record and colours, the
// coach switches and buttons, the summary line (a played game's leaders, or an unplayed game's point
// spread and streaks) and the two logos. While the hide-scores option is on no panel shows a score,
// record or summary.
#pragma once

#include <cstdint>
#include <string>

struct Program;
struct ScheduleGameRecord;

namespace ZQAUTOPLAY {

struct PanelSide {
  std::string NameText;    // the team name and, after a played game, its score
  std::string ScoreText;   // the score alone ("" before the game is played or while scores are hidden)
  std::string RecordText;  // the record after a played game, else the current record
  std::string ToolTip;
  std::int32_t LabelBackColor = 0;  // the team's road colours
  std::int32_t LabelForeColor = 0;
  std::int32_t ShapeFillColor = 0;
  std::int32_t ShapeBorderColor = 0;  // the third colour, or the text colour where it equals the fill
  std::string CoachFlag;              // the coach switch's caption, "H" or "C"
  bool CoachBold = false;             // any caption but "C": light yellow and bold
  std::int32_t CoachBackColor = 0;
  std::string LogoPath;  // "" = no logo
};

struct GamePanelView {
  int Game = 0;
  PanelSide Visitor, Home;
  // A played game: the coach switches disabled, Play and Auto hidden, Box shown; otherwise the reverse.
  bool Played = false;
  std::int32_t ShapeFillColor = 0;
  std::int32_t ShapeBorderColor = 0;
  int ShapeBorderWidth = 2;
  std::string Summary;
  bool SummaryShown = false;  // the summary holds at least 3 characters besides blanks
};

// A played game's summary from its leader texts: the scorer, then the rebounder or the passer (whoever
// has more, the rebounder on a tie) when he reached 10 and the line stays under 40 characters; "Overtime"
// for a game that went beyond regulation.
std::string PlayedSummary(const ScheduleGameRecord& game);

// The point-spread text of an unplayed game: the favourite's abbreviation, " by " and the points, "No
// Line" when a side has no power value or neither is favoured, "" while a side has no game played. Sets
// the game state's PointSpread and SpreadFavorite when both sides have played.
std::string EnterPointSpread(Program& p, const ScheduleGameRecord& game);

// An unplayed game's summary: the spread text, then notes of winning and losing streaks of 5 or more.
std::string UnplayedSummary(Program& p, const ScheduleGameRecord& game);

// A side's logo in a panel: the path of the team's logo file when it is one file name of the logo folder
// ending in ".BMP", ".JPG", "JPEG" or ".GIF" and holding more than 10 bytes, else "".
std::string PanelLogo(const Program& p, int team);

// Fills panel `panel` with schedule game `game`, recording the panel of the game and the game of the panel
// in the day display state.
GamePanelView DisplayGame2019Format(Program& p, int panel, int game);

}  // namespace ZQAUTOPLAY
