// Play calling on the game screen: what the user's choice (a play button, the custom play box, the play
// grid, a key, the defensive call) leaves for the play it starts, read by the possession step, the play
// grid and the marker placement. Each newly chosen play sets its own values; a new game starts with a
// fresh session, so the opening ceremony's flags start cleared.
//
// Court slots are 1..5; sides are 1 (visitor) and 2 (home).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "program/game_tables.h"

struct PlayCallState {
  // --- the custom play and the play-now routine
  // Kind of custom play: 0 none, 1 inside, 2 outside, 3 three, 4 drive, 5 go to, 6 force three,
  // 7 hold ball. (The main loop's names for the type and the player are PlayChoice and PlayerChoice.)
  int CustomPlayType = 0;
  int CustomPlayPlayer = 0;        // court slot 1..5 of the custom play's player; 0 or 6 = the computer
  std::string CustomPlayKindText;  // the kind word a custom button leaves for the player choice
  // 1 while the current play was set up by the play-now routine: the lead-in tells no press, the pass
  // to the shooter is told as a set play, a shot-clock violation as a play that could not be set; the
  // shot and drive calls clear it. (The booking's and the narration's name is PlayNowUsed.)
  int CustomPlayActive = 0;

  // Court slot 1..5 of the player chosen in the play grid or highlighted for Call Play!.
  int ChosenPlayerSlot = 0;

  // The one-play defensive call of the defence box: coverage 1 Off, 2 Loose, 3 Normal, 4 Tight,
  // 5 Foul, 6 Double Team; help 0 Normal, 1 Inside, 2 Outside, 3 Strong Inside, 4 Strong Outside.
  int DefenseCallCoverage = 0;
  int DefenseCallHelp = 0;

  // --- per-play values the play methods set and the possession step, the play grid and the marker
  // placement read
  // 1 = the call forced the ball handler PassOutPlayer to give the ball up: the step that follows is
  // booked as assisted (outside free-throw situations) and he is credited with the assist. The main
  // loop clears the flag at every pass. (The loop's and the assist credit's names are DefenseCallOnBall
  // and DefenseCallHandler; the booking's name for the flag is PassFirstCall.)
  int ForcedPassOut = 0;
  int PassOutPlayer = 0;
  int GoToCreates = 0;
  int CustomDrive = 0;  // 1 = the custom play ends in a drive
  // (The three-point attempt from Force 3 is the possession step's ForceThreeCall.)
  int AssistFlag = 0;  // nothing reads it: the play calls set it and no Part reads it
  // 1 = the offense's set-up changed by a call: the next full-court marker placements glide the markers
  // to their new spots (the court display's MorphRequested). The play's booking and its presentation
  // clear it.
  int MorphMarkers = 0;
  int BallMovedUp = 0;  // the rules never set it; the play grid and the Pass caption read it as 0
  // (FrontCourtStart, the possession going on after a timeout, is the flow's TimeoutInProgress.)

  // Passes made since the last presented play (also called PossessionPassCount); each pass call adds
  // one, the play's presentation clears it. (Whether the step runs off a pass is the flow's PassStep,
  // also called PassMade; a pass ruled a turnover is the possession step's BadPassTurnover, also
  // called ForcedTurnover.)
  int PassCount = 0;
  // 1 once the Pass button was pressed in this game: the lead-in then tells no press and no bring-up. A
  // new game's session and the game's set-up clear it. (The booking's name is PassCommandUsed.) The
  // pass of the play under way is the narration's PassOnPlay.
  int PassCalled = 0;
  // 1 when the play grid's pass reached the chosen player, and 1 after a completed pass that keeps the
  // possession going: nothing reads it (no Part reads either).
  int GridPassCompleted = 0;
  int SkipComputerStrategy = 0;  // (nothing reads it: see above)
  // The side calling a timeout, kept across the greying of the buttons; none until a timeout is called.
  std::optional<Side> TimeoutCaller;

  // The play-call code the guest of an internet game sends to the host ("SHOOT", "PASS", ...).
  std::string NetPlayCode;

  // How many lines of the current play the play-by-play panel has presented (PbpBoxLineCount); every
  // newly chosen play sets it to 0.
  int PbpLinesShown = 0;

  // The opening ceremony of this game: the anthem played per side, the starting lineups announced.
  BySide<int> AnthemPlayed{};
  int LineupsAnnounced = 0;
  // 1 when the user let the side play with more active players than the roster limit (also called
  // RosterLimitWaived).
  BySide<int> RosterLimitAllowed{};

  // The expected-result text per court slot 1..5, written by the help list of expected results for the
  // play grid and the play analysis: nothing reads it (the play grid takes the line the builder
  // returns, the analysis the chances it works out).
  std::array<std::string, 6> OptionOddsLines{};
};
