// The game screen's own logic: the fixed entries its lists and menus hold, what its activation does
// (font size, ball colours, whether it draws the screen or starts a watched computer game), the sizes
// of its regions for a window size, its close, and its menus and small commands. The window draws what
// these return and forwards each act to one of them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "gamescreen/display/game_reports.h"
#include "gamescreen/display/layout.h"
#include "program/side.h"
#include "storage/report_output/report_kind.h"

struct Program;

namespace ZQGAMESCREEN {

// The window's design size (twips), at which every region has its design size.
inline constexpr double kDesignWidth = 17760, kDesignHeight = 11115;

inline constexpr std::array<const char*, 6> kDefenseListEntries{"Off",   "Loose", "Normal",
                                                                "Tight", "Foul",  "Double Team"};
inline constexpr std::array<const char*, 5> kDefenseHelpListEntries{"Normal", "Inside", "Outside",
                                                                    "Strong Inside", "Strong Outside"};
// The keyboard play-call list, which lies outside the visible area.
inline constexpr std::array<const char*, 5> kMasterPlayCallEntries{"C", "F", "P", "S", "D"};
inline constexpr std::array<const char*, 5> kIconItems{"Position", "Initials", "Uniform #",
                                                       "Name (Large Icon)", "Photo"};
inline constexpr std::array<const char*, 5> kIconSizeItems{"Very Small", "Small", "Medium", "Large",
                                                           "Very Large"};
inline constexpr int kZoomMenuItems = 17;
// The caption of stop-point item `index` (0..16): "End 1st Period" .. "4th Period - 30 Seconds".
std::string_view ZoomMenuCaption(int index);

// The tab shown at load: a stored tab above 4 becomes 0 in the settings (saved with them later).
int LoadGameScreenTab(Program& p);

// The region sizes the layout reads for a window `width` by `height` twips: the design sizes scaled
// with the window, as the window's controls scale.
LayoutInput ScaledLayoutInput(double width, double height);

// The play-by-play stack of lines 0..50 in a play-by-play box `pbpWidth` wide, each `lineHeight` high:
// line 0 at (60, 80), 126 narrower than the box; each next line overlaps the one above by 7.
std::array<ZqGameDisplay::Rect, 51> PbpLineStack(double pbpWidth, double lineHeight);

// The activation's font size: width x 0.00058 to the nearest point, at least 4.
int ActivationFontSize(double widthTwips);

struct BallColors {
  std::int32_t Back = 0, Border = 0;
};
struct ActivateView {
  BallColors Ball;          // BasketballShape, BoxBall and ZqBall
  bool ZoomColors = false;  // ZqBall and BasketballShape take ZoomBall instead
  BallColors ZoomBall;
  bool Stop = false;       // the game is over: nothing after the layout
  bool Refresh = false;    // the whole screen is drawn and the offense panel hidden
  bool StartGame = false;  // a watched computer game is started (after a repaint)
  // A guest's screen opens on the prompt that the host's play box gave it before the screen was made:
  // the court, the title and the prompt are drawn as they stand.
  bool Redraw = false;
};
// The activation for a window `widthTwips` wide: sets GameFontSize and draws the zoom colours' chances
// while the computer plays to a stop point.
ActivateView Form_Activate(Program& p, double widthTwips);

// The close: true when the window closes. A game with a human side asks "Are you sure?"; on Yes (and
// not for a cross-folder exhibition) the game is saved for resuming and every game and internet flag
// goes back to idle.
bool Form_QueryUnload(Program& p);

// An internet connection ended that this computer's user did not end (the values of the connection are
// reset already); the user is told. On the host a game in progress goes on here, its user coaching both
// sides: the play buttons and the defence's Ok are painted for him and the screen drawn again (a play on
// show draws it at its end). The guest's game runs on the host and cannot go on: its game screen closes
// and the game is left.
void ConnectionEnded(Program& p, bool guest);

// What the window does after a menu click.
enum class MenuAct {
  None,
  Refresh,         // ZqGameDisplay.RefreshGameScreen
  CourtAndLayout,  // LoadCourtImage, CourtLayout, then RefreshGameScreen
};
MenuAct FullHalfCourtMenu_Click(Program& p);
MenuAct FullCourtIconSubMenu_Click(Program& p, int index);
MenuAct ShotVideoMenu_Click(Program& p);
MenuAct VideoChalkboardIconMenu_Click(Program& p, int index);
MenuAct IconSizeSubMenu_Click(Program& p, int index);
MenuAct QuickSoundEffectsMenu_Click(Program& p);
MenuAct QuickNarratorMenu_Click(Program& p);
// Stores the item's caption as the stop point; false (nothing stored) when another computer decides.
bool ZoomMenu_Click(Program& p, int index);
void GamescreenTab_Click(Program& p, int index);

// The play log ("PLAY-BY-PLAY" from the menu, "PBP" from the button): gated as the shot chart; writes
// and shows it when the gate lets it run.
CommandGate PlayByPlayMenu_Click(Program& p, ReportKind reportType);

// The Start/Pause/Continue button: its click, and when that released a watched computer game the
// game goes on: from "Start" before the opening tip the loop is entered, from "Continue" the held pass
// goes on after its pause, since the game start and a held loop return to the event loop rather than
// wait in it.
void PauseCommand(Program& p);

// "Alt&L": shows the maker's test frame where the maker's folder exists; does nothing elsewhere.
void AltLCommand_Click(Program& p);
// The maker's test frame: the play box of situation `code` with the shot clock at 22 seconds and a
// random ball handler, then the game loop; false (nothing done) for a code that names no situation.
bool TestSetPlayBox(Program& p, const std::string& code);
// "Morph Test": the same with the markers' morph switched on for its game loop, and off after it.
bool TestMorphSetPlayBox(Program& p, const std::string& code);
// "O=1", "O=2": the offense forced to `side`, then the game loop.
void TestForceOffense(Program& p, Side side);

}  // namespace ZQGAMESCREEN
