// The narration of the play step being booked: the play-by-play line buffer with its per-line
// attributes, the names the narrators print and the one-play flags they share. Sized once, so that
// writing a line in fast mode reuses the texts' storage.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "base/fixed_text.h"

struct NarrationState {
  static constexpr int kLines = 50;  // shown lines 1..50; line 0 exists but is never shown

  // The text of each line 0..50 and the current line (the line the next set or append writes).
  std::array<std::string, kLines + 1> PbpLines{};
  std::int16_t PbpLineCount = 0;
  std::array<std::int16_t, kLines + 1> PbpLineCode{};      // side of the line: 1, 2, or 0 none
  std::array<std::int16_t, kLines + 2> PbpLineBallSlot{};  // lines -1..50: stored at line + 1
  std::array<std::int16_t, 101> PlayStepEvent{};           // sound of the line 0..100
  std::array<std::int16_t, 100> PbpLineEvent{};            // event marker of the line 0..99
  std::array<std::int16_t, 100> PbpLineDrive{};            // 1 = the ball handler drives on the line
  std::array<std::int16_t, 100> PbpLineAnimCue{};          // animation cue of the line
  std::array<std::int16_t, 100> PbpLinePassMark{};         // pass mark of the line
  int ShotFlightMarked = 0;  // 1 once the ball's flight of this step's shot is marked

  // Names the narrators print.
  std::array<std::string, 3> SideName{};          // team display name of side 1 and 2
  std::array<FixedText<20>, 3> SideNameSource{};  // the team name fields SideName was made from
  std::string BallHandlerName;
  std::string AssisterName;
  std::string StealerName;
  std::string FoulerName;
  std::string ShotBlockerName;
  std::string PendingEntryLine;  // a substitution line left for the next narrated play

  // One-play flags shared by the narrators and the booking (1 = on).
  int OpenShotNarrated = 0;
  int PeriodPointsNarrated = 0;
  int GoaltendingCalled = 0;
  int SpinMoveNarrated = 0;
  int NoLastShotLine = 0;
  int SwishShot = 0;
  int DeepThreeCalled = 0;
  int FoulOnShotNarrated = 0;
  int FlagrantAnnounced = 0;
  int InsideDefenseNarrated = 0;
  int CoverageNarrated = 0;
  int BankShotAllowed = 1;
  int BankShotUsed = 0;
  int BlockNarrated = 0;
  int BlockSwatted = 0;
  int SetUpLine = 0;
  int BringUpLine = 0;
  int CollisionNarrated = 0;
  int DunkCounted = 0;
  int GoaltendingNarrated = 0;
  int PlainShotLine = 0;
  int WavedOffShotGood = 0;
  int ReboundLineIndex = 0;
  int EntryPassNarrated = 0;
  int FoulWhistleMarked = 0;
  int LobNarrated = 0;
  int PostUpNarrated = 0;
  int PumpFake = 0;
  int AlleyOop = 0;
  int AirBall = 0;
  int DefenderFell = 0;
  int WideOpenPass = 0;
  int PullUpShot = 0;
  int HardFoul = 0;
  int ReactionToCall = 0;
  int DroughtLineTold = 0;
  int NoShotToldAtEnd = 0;
  int NoShotCalledByClock = 0;
  int LateHoldBall = 0;
  std::string CoverageWord;
  int DefenseGetsBack = 0;
  int FastbreakBreakaway = 0;  // the fast-break shot is told as an uncontested layup
  int RunnerShot = 0;
  int PlayerKnockedDown = 0;
  int OpenJumperLine = 0;  // an open-jumper line was told; kept until the next outside shot
  int PlayStep = 0;        // the current step of the play's sound events
  std::array<std::int16_t, 101> PbpLineCrowdSound{};  // the crowd sound of each step
  std::string ContactName;                            // the defender the driver ran into
  int DriveCutOff = 0;
  int ReboundKickedOut = 0;
  int AssistPassMade = 0;  // 1 when the pass to the scorer was narrated
  int ShotWavedOff = 0;
  int ShortFoulCountLine = 0;
  std::string FlagrantNotes;  // the game's flagrant foulers, each followed by ", "
  std::string EjectionNotes;  // the game's ejected players, each followed by ", "
  // Where each player of a side shoots from ("inside", "beyond the arc", ...), by side and player.
  std::array<std::array<std::string, 32>, 3> ShotLocationPhrase{};
};
