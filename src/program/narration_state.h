// The narration of the play step being booked: the play-by-play line buffer with its per-line
// attributes, the names the narrators print and the one-play flags they share. Sized once, so that
// writing a line in fast mode reuses the texts' storage.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/fixed_text.h"
#include "program/game_tables.h"
#include "program/offense_call.h"

struct NarrationState {
  static constexpr int kLines = 50;  // shown lines 1..50; line 0 exists but is never shown

  // The text of each line 0..50 and the current line (the line the next set or append writes).
  std::array<std::string, kLines + 1> PbpLines{};
  std::int16_t PbpLineCount = 0;
  std::array<std::int16_t, kLines + 1> PbpLineCode{};      // side of the line: 1, 2, or 0 none
  std::array<std::int16_t, kLines + 2> PbpLineBallSlot{};  // lines -1..50: stored at line + 1
  std::array<std::int16_t, 101> PlayStepEvent{};           // sound of the line 0..100
  std::array<std::int16_t, 100> PbpLineEvent{};            // event marker of the line 0..99 (PbpLineMarker)
  // (The possession-flow narration calls PbpLineEvent PbpLineIcon: the result icon beside the line.)
  std::array<std::int16_t, 100> PbpLineDrive{};    // 1 = the ball handler drives on it (PlayStepFromSlot)
  std::array<std::int16_t, 100> PbpLineAnimCue{};  // animation cue (PbpLineBallEvent, PlayStepAction)
  // (The possession-flow narration calls PbpLineAnimCue PbpLineCourtCode: the full-court animation.)
  std::array<std::int16_t, 100> PbpLinePassMark{};  // pass mark of the line
  int ShotFlightMarked = 0;  // 1 once the ball's flight of this step's shot is marked (ShotInAirMarked)

  // Names the narrators print.
  BySide<std::string> SideName{};          // team display name of side 1 and 2
  // The texts of a name field (a player's or a team's) as the narration prints them
  // (narration/player_names.h), kept with the stored bytes they were made from: a text is made again
  // only when the field's bytes differ.
  template <std::size_t N>
  struct FieldTexts {
    bool known = false;
    FixedText<N> source{};
    std::string trimmed;   // source.trimmed()
    std::string rtrimmed;  // source.rtrimmed()
  };
  using TeamNameTexts = FieldTexts<20>;
  BySide<TeamNameTexts> SideNicknameTexts{};  // the sides' team nicknames
  std::string BallHandlerName;
  std::string AssisterName;  // the passer's printed name (PasserName)
  std::string StealerName;
  std::string FoulerName;
  std::string ShotBlockerName;
  std::string PendingEntryLine;             // a substitution line left for the next narrated play
  using NameTexts = FieldTexts<15>;         // a player's name field
  BySidePlace<NameTexts> LastNameTexts{};   // by game side and roster place
  BySidePlace<NameTexts> FirstNameTexts{};  // by game side and roster place
  NameTexts OtherNameTexts;                 // a name of any other player, made for each read

  // One-play flags shared by the narrators and the booking (1 = on).
  int OpenShotNarrated = 0;
  int PeriodPointsNarrated = 0;  // the shooter's points-this-period note was told (PeriodPointsNoteTold)
  int GoaltendingCalled = 0;     // a make was turned into goaltending on a defender (GoaltendingOnMake)
  int SpinMoveNarrated = 0;
  int NoLastShotLine = 0;
  int SwishShot = 0;  // (the play message's ShotCueSpare)
  int DeepThreeCalled = 0;     // the three was told as deep or a heave (DeepThreeNarrated)
  int FoulOnShotNarrated = 0;  // the shot's foul was told by a shot finish (FoulNarrated)
  int FlagrantAnnounced = 0;   // a flagrant review told its ruling; never cleared (FlagrantReviewNarrated)
  int InsideDefenseNarrated =
      0;  // a defender was just told; the next verb phrase gets the shooter's name (RepeatShooterName)
  int CoverageNarrated = 0;  // the ball handler's single defender was told (OnBallCoverageNarrated)
  int BankShotAllowed = 1;
  int BankShotUsed = 0;  // the shot was told off the glass (BankShotNarrated, ShotFinishFlag)
  int BlockNarrated = 0;
  int BlockSwatted = 0;
  int SetUpLine = 0;
  int BringUpLine = 0;  // the line the ball was told brought up on (BallUpLine)
  int CollisionNarrated = 0;
  int DunkCounted = 0;
  int GoaltendingNarrated = 0;  // nothing reads it: a Part sets it and no Part reads it
  // The shot was told as a layup or close finish (LayupNarrated; the rebound finder, which reads it
  // after the shot's narration, calls it LayupFinish; the play message's ShotTakenFlag).
  int PlainShotLine = 0;
  // 1 while a staged or horn shot that is waved off is told as going in: the full court shows it going
  // in (the animation's BuzzerShotCounts).
  int WavedOffShotGood = 0;
  int ReboundLineIndex = 0;
  int EntryPassNarrated = 0;  // the rules never set it (no narrator's Part does); the post-up reads it
  int FoulWhistleMarked = 0;  // a line of the play carries the foul marker (FoulMarkerSet)
  int LobNarrated = 0;        // the pass was told as a lob or alley-oop (LobPass)
  int PostUpNarrated = 0;
  int PumpFake = 0;
  int AlleyOop = 0;  // the pass is an alley-oop lob (AlleyOopPass)
  int AirBall = 0;  // (the play message's ShotMissedFlag)
  int DefenderFell = 0;
  int WideOpenPass = 0;
  int PullUpShot = 0;
  int HardFoul = 0;
  int ReactionToCall = 0;       // a reaction to the call is due for this step (CallReactionDue)
  int DroughtLineTold = 0;      // the offense's drought was told this step (DroughtMentioned)
  int NoShotToldAtEnd = 0;      // (NoShotNarrated in the end-of-period narration)
  int NoShotCalledByClock = 0;  // (NoShotForced in the end-of-period narration)
  int LateHoldBall = 0;         // (KillingClockNarrated in the end-of-period narration)
  std::string CoverageWord;     // the shooter's coverage as told (ShooterCoverageWord)
  // The defense gets back on this fast break: set by the booking before the fast-break narration
  // (FastbreakDefenseBack in the fast-break start narration, FastbreakSlowed in the pass narration).
  int DefenseGetsBack = 0;
  int FastbreakBreakaway = 0;   // the fast-break shot is told as an uncontested layup
  int RunnerShot = 0;
  int PlayerKnockedDown = 0;  // a player was told knocked to the floor (KnockedDownNarrated)
  int OpenJumperLine = 0;  // an open-jumper line was told; kept until the next outside shot (OpenOutsideShot)
  int PlayStep = 0;        // the current step of the play's sound events
  int ShotSoundPlayed = 0;  // 1 once the end-of-shot sound of the play was played; each play clears it
  std::array<std::int16_t, 101> PbpLineCrowdSound{};  // the crowd sound of each step
  int DriveCutOff = 0;  // (the play message's DriveShotFlag)
  int ReboundKickedOut = 0;  // (KickOutPass in the kick-out narration)
  int ShotWavedOff = 0;
  int ShortFoulCountLine = 0;
  // The lane violation the free-throw narration called on this attempt: on the defence (a miss is
  // shot again) or on the shooting side (a make is wiped away). (The booking calls them
  // DefenseLaneViolation and OffenseLaneViolation, the hand-over LaneViolationMiss and
  // LaneViolationMake.)
  int LaneViolationDefense = 0;
  int LaneViolationOffense = 0;
  std::string FlagrantNotes;  // the game's flagrant foulers, each followed by ", "
  std::string EjectionNotes;  // the game's ejected players, each followed by ", "
  // Where each player of a side shoots from ("inside", "beyond the arc", ...), by side and player.
  BySidePlace<std::string> ShotLocationPhrase{};

  // --- Scoring narration: flags of the shot finishes, phrases and buzzer lines.
  // A shot finish named the fouler: nothing reads it (the booking's own foul line that would leave him
  // out is in no Part).
  int ShotFoulerNamed = 0;
  int ToughShotNarrated = 0;  // the tough-shot comment was told for this shot
  int BuzzerNarrated = 0;     // the play was told at the period-ending horn; later horn lines are silent
  // (The end-of-period narration calls BuzzerNarrated BuzzerShot.)
  int FastbreakNarrated = 0;  // a fast-break pull-up three was told; nothing reads it (no Part does)
  // The line of this play's full dunk wording, 0 = none: nothing reads it (no Part does; the internet
  // peer is sent the step's dunk flag instead).
  int DunkLine = 0;
  int GreatPassTold = 0;      // a great-pass line was told
  // A player's last-game note was told in this game, by side and player.
  BySidePlace<std::int16_t> LastGameNoteTold{};

  // --- Commentary on calls: who may draw a technical foul after a reaction to the call. The
  // possession step's technical-foul check reads them; its own scan may name a player too, and it
  // clears TechnicalPlayer once a technical is called. (The check calls TechnicalOnCoach CoachTechnical.)
  std::optional<Side> TechnicalSide;  // none while nobody may draw a technical
  int TechnicalPlayer = 0;            // player 1..30 of TechnicalSide, 0 = none
  int TechnicalOnCoach = 0;  // 1 = a technical after this reaction goes to the side's coach

  // --- Free throws: full names ("first last") of players told shooting free throws underhanded. The
  // program ships none.
  std::vector<std::string> UnderhandedShooters;

  // --- Out of bounds: the side and court slot the ball went out off (kept until written again), and the
  // per-step flags of the play's out-of-bounds lines.
  std::optional<Side> LastTouchSide;  // none until a ball goes out off a player (DeflectorSide)
  int LastTouchSlot = 0;  // (the play message's DeflectorSlot)
  int BallOffBodyNarrated = 0;     // the ball was told going off a player's body or kicked
  int ReplayReviewDue = 0;         // a replay review is to be told for this step
  // The side that had the ball before the side that inbounds was chosen; none before the first call.
  // Nothing reads it: the out-of-bounds narration uses it at once.
  std::optional<Side> SavedOffenseSide;
  std::string PossessionCallText;  // the spoken possession call, read and cleared by the presentation

  // --- Offensive fouls.
  int DriveAndKick = 0;             // the ball handler drove before the pass or the foul
  int DefenderContactNarrated = 0;  // the drive told the ball handler running into his defender

  // --- Possession flow narrators: turnovers, drives, travelling, holding the ball late, the game-flow
  // commentary and the on-ball defense. Flags of one play step unless told otherwise.
  int PickAndRollTold = 0;     // a pick and roll was told on this play
  int PickAndRollSlot = 0;     // the screener who rolls; nothing reads it (readers read PickAndRollTold)
  int DoubleTeamTold = 0;      // a double team was told on this play (one per play)
  int NarratedBallHolder = 0;  // the offensive player the narration last showed with the ball, 0 = none
  // The line count at the end of this step's game-flow commentary, 0 = none (CommentaryEndLine in the
  // ball advance and loose-ball narration).
  int GameFlowLine = 0;
  // The can't-foul line was told in the last regulation period or an overtime of this game (kept for
  // the game; the narration of the other share calls it CannotFoulNarrated).
  int CannotFoulSaid = 0;

  // --- Pass to the shooter, rebounds and steals.
  int PasserShownWithBall = 0;    // the passer has been shown holding the ball (AssisterHasBall)
  int FastbreakBallSlot = 0;      // court slot from which the full-court fast break starts
  int ExtraBallMovementTold = 0;  // an extra pass down court or the passer's holding line was told
  int ReboundTippedBack = 0;      // the rebound narration told the ball batted or tipped back
  std::array<std::int16_t, 100> PbpLineCutOffSlot{};  // the defender cutting off a drive (PlayStepToSlot)
  // Left by narrators of the ball advance, the fast-break start and the game flow, and by the booking;
  // the pass narration reads them.
  int BallBroughtUp = 0;    // the ball was told brought up court
  int BallBringer = 0;      // who brought it up (player 1..30), 0 = none (BallAdvancer, BringUpPlayer)
  int BallBringerSlot = 0;  // his court slot (the ball advance's BallCarrierSlot)
  // The user's play call found the shooter holding the ball: the rules never set it (no play call's
  // Part does), so the assist line, told only when it is 1, is not told.
  int ShooterHasBall = 0;

  // --- Possession flow: ball advance, inbounds, ball handling, loose balls, tie-ups and period ends.
  // (The possession step's LastSecondShot is this narration's HeaveShot, the game flow's BackcourtPhase
  // the BackcourtPlay, the game's FinalHorn the PeriodEndNarrated and its TimeoutClockBuckets the
  // TimeoutsAtClockMark; the possession step's PersonalFouls(side, 0) are the PeriodTeamFouls.)
  int FastbreakTrailer = 0;                   // the player trailing the outlet pass, 0 = none
  ByCourtSlot<std::string> CourtSlotNames{};  // the offense's five on court by court slot
  int PassReceiverSlot = 0;                   // court slot of the next narrated pass's receiver (PassToSlot)
  // The last narrated pass receiver, the court slot with the ball when the bring-up is over, the line
  // count when the bring-up narration ended, and the outlet passer's court slot before an unassisted
  // fast-break shot: nothing reads it (no Part reads them; the shot narrators compare the line the ball
  // was told brought up on, BringUpLine).
  std::string LastReceiverName;
  int BringUpBallSlot = 0;             // (nothing reads it: see above)
  int BringUpEndLine = 0;              // (nothing reads it: see above)
  int OutletPasserSlot = 0;            // (nothing reads it: see above)
  std::string ReceiverLocationPhrase;  // where the pass receiver stands
  int PeriodEnded = 0;                 // 1 once the step ran the period out
  OffenseCall EndingPlayCall = OffenseCall::None;  // the call of the play that ended the period
  // Where the coming jump ball is held: 0 the centre circle, 1 the left free-throw circle, 2 the right
  // one. The step sets the number of the side on offense just before it draws whether a held ball ends
  // the play; a period's end clears it. The play message carries it as it stands (JumpBallSpot).
  std::int16_t JumpBallCircle = 0;
  // 1 = after a kick-out pass the possession goes on in the half court: the next step's lead-in tells
  // no bring-up and clears it. (The booking's words for it are PassCommandUsed, which is also the game
  // screen's PassCalled, kept for the whole game; the narration keeps its own.)
  int PossessionContinues = 0;
  // 1 while the play under way is told with a pass to its shooter: set by the game screen's Pass and by
  // the kick-out pass, cleared once the play has been shown. The game-flow commentary says nothing
  // meanwhile.
  int PassOnPlay = 0;

  // No line above the larger of this and PbpLineCount holds text or a mark (event, drive, ball event,
  // cut-off slot): the highest line written or marked since the buffer was last cleared, raised to the
  // current line whenever the current line moves down.
  std::int16_t PbpLinesTop = 0;
};
