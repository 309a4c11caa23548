// What the game screen shows and offers for the pending call: prompts, captions, which play buttons
// are offered and their colours, the defensive-call panel, the bench offer and the pictures chosen.
// The game flow fills it; the game screen window draws it and calls back through the screen's
// public methods.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "program/side.h"

struct ScreenButton {
  std::string Caption;
  bool Enabled = false;
  bool Visible = true;
  std::int32_t BackColor = 0;
};

struct ScreenLabel {
  std::string Caption;
  bool Visible = true;
  std::int32_t ForeColor = 0;
  std::int32_t BackColor = 0;
  bool Bold = false;
};

struct ScreenPicture {
  std::string File;  // the picture's path; empty = no picture
  bool Visible = false;
};

struct GameScreenModel {
  static constexpr std::int32_t kGreen = 0xFF00;
  static constexpr std::int32_t kRed = 0xFF;
  static constexpr std::int32_t kLightGrey = 0xC0C0C0;

  std::int32_t PlayButtonBackColor = 0xC0C0C0;  // the normal back colour of the play buttons

  // The seven play buttons coloured by the offer, and the others of the play box.
  ScreenButton PASSCommand{"Pass"}, ShootCommand{"Shoot"}, FastbreakCommand{"Fastbreak"},
      DriveCommand{"Drive"}, ComputerCommand{"CPU"}, ContinueCommand{"Continue"},
      FreeThrowCommand{"Free Throw"};
  ScreenButton DefenseCommand{"Strategy"}, TimeoutCommand{"Timeout"}, BurnCommand{};
  // The bench button: captioned with the deciding side's name where it is offered; only the guest of an
  // internet game disables it, with its hiding.
  ScreenButton BenchCommand{"", true};
  // The custom play box's buttons.
  ScreenButton HoldBallCommand{"Hold Ball"}, Force3Command{"Force 3"}, Command4{"Call Play!", true},
      CustomThreeCommand{"Three", true};
  // "Pause" (red) while a watched computer game runs, "Continue" (green) once the user paused it,
  // "Start" (green) before the opening tip of a watched computer game.
  ScreenButton PauseCommand{"Pause", false, false};
  std::int32_t DefenseShapeBackColor = 0;  // the defensive call's Ok button
  std::int32_t PlayPictureBackColor = 0;   // the play box area's back colour; 0 = as the window made it
  bool PlayerChoiceListEnabled = false;

  ScreenLabel PlayLabel, PlayerLabel, DefCallLabel, ShooterLabel, RatingLabel, PopupPlayResultLabel;
  bool OffenseFrameVisible = false;
  bool DefenseFrameVisible = false;
  // The ball shape on the court: false while the play box's "Select A Play." prompt stands (the play box
  // hid the ball; the next lines shown end it); true leaves the ball as the placement sets it.
  bool BallVisible = true;

  // The result pop-up's frame shape, and the side whose fast break the play box's pop-up announces (by
  // its baseline, in its score label's colours); none = the pop-up is no fast break's.
  bool PopupPlayResultLabelShapeVisible = false;
  std::optional<Side> PopupPlayResultSide;

  // The offense play grid: the lines of PlayerChoiceList (court slot 1..5 first to last, also called
  // PlayGridRows), the ball marker beside the ball handler's line (0 = hidden), the offense panel's
  // option boxes and the custom play and pace lists. Once the grid is filled, the custom play box sits
  // centred under the option boxes.
  std::vector<std::string> PlayGridRows;
  int BoxBallSlot = 0;
  bool CustomPlayFrameCentred = false;
  bool TimeoutOffenseCheckVisible = false;
  bool TimeoutOffenseCheck = false;
  bool LastShotCheck = false;
  bool LastShotCheckEnabled = false;
  bool QuickShotCheck = false;
  std::vector<std::string> ChoosePlayList, ChoosePlayerList, PaceList;
  int ChoosePlayListIndex = 0, ChoosePlayerListIndex = 0, PaceListIndex = -1;

  // The custom play's player choice: its prompt and the captions of the player buttons 1..6.
  bool CustomPlayerPictureVisible = false;
  std::string CustomTeamLabel;
  std::array<std::string, 7> CustomPlayerCommand{"", "", "", "", "", "", "Computer Choose Player"};
  bool TestFrameVisible = false;   // the game screen's test frame ("Test Frame AltL")
  std::string FakeResultsText;     // the test frame's result box: a result code the plays take; empty = none
  bool FakeDriveNowCheck = false;  // the test frame's switch that has the passer drive

  // The chat of an internet game and the replay frame.
  bool ChatFrameVisible = false;
  // The chat lines, oldest first: the newest kChatLines, as a chat window scrolls back.
  static constexpr std::size_t kChatLines = 500;
  std::vector<std::string> ChatList;
  bool ReplayFrameVisible = false;

  // The defensive-call panel.
  std::vector<std::string> QuickFoulList;
  int QuickFoulIndex = 0;
  bool StealFoulCheck = false;
  bool TimeoutDefenseCheck = false;
  bool NoFoulCheck = false;   // as the user last ticked it; cleared at the end of a period
  int DefenseListIndex = -1;  // "Off", "Loose", "Normal", "Tight", "Foul", "Double Team"
  int DefenseHelpListIndex = 0;
  // The late-game options of both panels, shown late in the last period or an overtime.
  bool TimeoutDefenseCheckVisible = false, QuickFoulListVisible = false, QuickFoulLabelVisible = false,
       StealFoulCheckVisible = false;

  // The dead-ball bench.
  int DeadballBenchPrompt = 0;
  bool BenchScreenOpened = false;  // the bench screen was opened for the deciding side

  ScreenPicture CoachImage, ArenaImage;
  // Whether the arena picture showed when the coach's photo was loaded (before the arena's own refresh
  // at that dead ball): the photo stands beside it then, else beside the logo banner.
  bool CoachBesideArena = false;

  // Set by the main loop at each pass.
  // The team whose picture stands beside the coach's at dead balls (the deciding side's); none = hidden.
  std::optional<Side> DeadballTeamImageSide;
  bool DeadBallBenchPictureVisible = false;    // the bench panel
  bool BenchMenuEnabled = true;                // the game screen's bench menu
  bool IntentionalMissFtCheckVisible = false;  // "Intentionally Miss FT", late free throws of a user side
  bool PlayPictureEnabled = true;              // the play box area; off while the computer plays ahead
  ScreenLabel ZOOMLabel{"Zooming, please wait..", false};  // shown while the computer plays ahead
  bool BusyPointer = false;  // the hourglass pointer while the computer plays ahead
};
