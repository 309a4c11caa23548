// The game preferences window "Veltro! Ruduvadodu Preferences" without the window: what each control
// shows, filled from the settings record and the game at each opening; the handlers that act at once;
// the play-calling editor; and Ok, which writes the controls back, applies the game's choices and saves
// the settings. The window draws a PrefsView and forwards each act to one call here.
//
// The window opens in one of three situations: outside a game (GameInProgress off), before the tip
// (GameInProgress on, GameUnderway off) and during a game (both on).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gamescreen/setup/preferences_controls.h"
#include "program/side.h"

struct Program;

namespace ZQGAMEsetup {

inline constexpr const char* kCaption = "Veltro! Ruduvadodu Preferences";

// Everything the window shows. The window is made once and only hidden, so a control that an opening
// does not set keeps what it showed before: the view lives as long as the window.
struct PrefsView {
  Tab tab = Tab::GameScreen;

  // Lists: the selected entry, -1 for none. VoiceList's entries are the installed voices.
  std::array<int, kListCount> lists{};
  std::vector<std::string> voices;
  std::array<bool, kCheckCount> checks{};
  std::array<int, kScrollCount> scrolls{};
  std::array<bool, kRosterChecks + 1> rosterChecks{};  // 1..26
  // NameLengthList(0) and (1): the text in the box (the entries read " 0" to "15").
  std::array<std::string, 2> nameLengthText;

  int courtStatOption = 0;               // CourtStatOption 0..3
  int pbpOption = 0;                     // PBPOption 0..1
  int helpOption = 0;                    // HelpOption 1..2; 0 while neither is selected
  int zoomOption = 1;                    // ZoomOption 1 "No", 2 "Yes"
  std::array<bool, 3> computerOption{};  // sides 1..2: ComputerOption selected (else HumanOption)

  // The play-calling editor and the zoom list, filled at each opening.
  std::vector<std::string> periodEntries, timeEntries, zoomEntries;
  int periodSelection = -1, timeSelection = -1, zoomSelection = -1;

  // "Today's Game" and the coach frames.
  bool neutralCheck = false;
  bool todaysGameVisible = false, pointSpreadVisible = false, neutralVisible = false;
  bool coachFramesVisible = false, coachFramesEnabled = true, coachOptionsEnabled = false;
  bool frame4Enabled = false, zoomOptionsEnabled = false, zoomListEnabled = false;
  bool defaultSubFrameEnabled = true;
  std::array<std::string, 3> teamLabel;  // sides 1..2
  std::array<std::int32_t, 3> teamBackColor{}, teamForeColor{};
  std::array<bool, 3> teamColorsSet{};   // the side's label has its team's colours
  std::array<std::string, 3> teamImage;  // the logo file of side 1..2; "" hides the picture
  std::string arenaImage;                // the arena picture file; "" hides the picture
  std::string arenaLabel, pointSpreadLabel, gameFolderLabel;
  std::string playCallLabel, playSpeedLabel, pausePlaySpeedLabel;
};

// The window's creation: the first tab shown and the team labels emptied.
PrefsView Create();

// The opening (each activation): fills the view from the settings and the game, in its fixed order.
// `voices` are the installed speech voices.
void Open(Program& p, PrefsView& v, const std::vector<std::string>& voices);

// The internet host's sending of a game on Ok: the window in which the host picks the side the opponent
// coaches (it sets NetOpponentSide, left 0 when cancelled), and the sending of the game, its teams,
// players and coaches, in that order.
struct HostSend {
  std::function<void(Program&)> chooseOpponentSide;
  std::function<void(Program&)> sendGame;
};

// Ok. Returns true when the window is to be hidden; false when the host cancelled the choice of the
// opponent's side (the computer beeps and the window stays, with the settings already applied and saved).
bool Ok(Program& p, PrefsView& v, const HostSend& host = {});

// Handlers that act at once, as a user's change or program code fires them.
void ListClick(Program& p, PrefsView& v, PrefList list, int index);
void CheckClick(PrefsView& v, PrefCheck check, bool checked);
void ScrollChange(Program& p, PrefsView& v, PrefScroll scroll, int value);
void CourtStatOptionClick(Program& p, PrefsView& v, int index);
void PBPOptionClick(Program& p, PrefsView& v, int index);
void HelpOptionClick(Program& p, PrefsView& v, int index);
void ZoomOptionClick(Program& p, PrefsView& v, int index);
void ZoomListClick(Program& p, PrefsView& v, int index);
// The mouse button released over one computer-coach box: the other box is cleared.
void BothOffensesCheckMouseUp(PrefsView& v);
void BothDefensesCheckMouseUp(PrefsView& v);
void NeutralCheckClick(Program& p, PrefsView& v, bool checked);

// The play-calling editor.
void PeriodListClick(Program& p, PrefsView& v, int index);
void TimeListClick(Program& p, PrefsView& v, int index);
void CallNoPlaysCommandClick(Program& p, PrefsView& v);
void UseDefaultCommandClick(Program& p, PrefsView& v);  // "Use &Default"
void CallAllPlaysCommandClick(Program& p, PrefsView& v);
// The default play-calling share, in tenths, of a period 1..5 and time band 1..3.
int DefaultPlayCall(int period, int band);

// "Today's Game": the point-spread text, the home arena's picture and a side's logo. The two pictures
// leave the team whose picture they draw current (the home team, the side's team).
void DisplayPointSpreadLabel(Program& p, PrefsView& v);
void DisplayArenaImage(Program& p, PrefsView& v);
void DisplayTeamImage(Program& p, PrefsView& v, Side side);

// The picture file of an arena or logo name in its folder, "" when it may not be shown: the name (blanks
// removed on both sides) is one file name inside the folder with an accepted ending, and the file is
// long enough to hold a picture, whatever its size beyond (the window's picture loader limits what it
// decodes). An arena name is longer than five characters and its file holds at least 50 bytes; a logo
// file holds more than 10.
std::string ArenaPictureFile(const std::string& folder, const std::string& name);
std::string LogoPictureFile(const std::string& folder, const std::string& name);

}  // namespace ZQGAMEsetup
