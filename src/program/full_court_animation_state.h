// The working state of the full-court chalkboard animation: the facts of the step being animated, the
// start and end places of the ten name labels, the drive's path and the values of the movement in
// progress. The dispatcher and the step animations write it; nothing clears it, each value keeps what
// the last procedure wrote (NextBallSlot keeps the last ball holder until a line names a new one).
//
// Values the animation shares with others live where they are written:
// - PlayStep, PlayStepEvent, ShotSoundPlayed and WavedOffShotGood in NarrationState;
// - ShotOffGlass is NarrationState::BankShotUsed (the narration sets it when the shot is told off the
//   glass; the dispatcher sets it for a layup on a curved path and clears it for a dunk);
// - ShotIsDunk is BookingState::DunkShot, ShotIsLayup NarrationState::PlainShotLine, DriveCutOff
//   NarrationState::DriveCutOff, FastbreakPullUpThree PossessionState::FastbreakThree,
//   ReboundOutOfBounds CoachState::TeamRebound, ReboundKind CoachState::ReboundAnimationCode,
//   PbpLineTurnoverCode NarrationState::PbpLineAnimCue;
// - the marker sizes MarkerWidth, MarkerHeight, NameLabelWidth and NameLabelHeight and the court
//   landmarks in CourtMarkersState; the ball's half width that the court layouts leave is
//   CourtMarkersState::BallHalfWidth, the whole width that the dispatcher takes is BallWidth here.
// Coordinates are twips on the court picture.
#pragma once

#include <cstdint>

#include "base/indexed_array.h"
#include "program/game_tables.h"

// The line the ball handler takes to the rim ("STRAIGHT", "ABOVE", "BELOW", "ABOVE-BASELINE",
// "BELOW-BASELINE"); above is toward the top of the court picture.
enum class DrivePathKind { Straight, Above, Below, AboveBaseline, BelowBaseline };

// How a drive ends ("LAYUP", "DUNK", "CUTOFF").
enum class DriveFinishKind { Layup, Dunk, CutOff };

struct FullCourtAnimationState {
  // --- The step's facts (the dispatcher sets them before it calls the step animations).
  // Court slot 1..5 of the player who gets the ball with the next line, 6 = the shot is in the air.
  int NextBallSlot = 0;
  // Court slot of the defender of the ball handler (the chalkboard's BallDefenderSlot; the coach's
  // own BallDefenderSlot is not touched, so that the animation changes no game value).
  int ChalkboardBallDefenderSlot = 0;
  std::int32_t BallColour = 0;                    // the ball's fill colour when the step began
  std::int32_t BallStartX = 0, BallStartY = 0;    // Left and Top of the ball when the step (or flight) began
  std::int32_t BallTargetX = 0, BallTargetY = 0;  // where the ball is to go in this step
  std::int32_t BasketX = 0, BasketY = 0;          // the spot in the attacked basket for this step
  int BallWidth = 0;  // the ball's whole width (BallSize as the dispatcher sets it)

  // --- The single-marker movement in progress: start, target and length.
  std::int32_t MoveStartX = 0, MoveStartY = 0, MoveTargetX = 0, MoveTargetY = 0, MoveDistance = 0;
  int MoveSteps = 0, MoveStep = 0;            // step count of the drive and the running step
  std::int32_t BallLastX = 0, BallLastY = 0;  // the ball's Left and Top before its latest step

  // --- Label places by court slot 1..5 (index 0 unused) at the start of the movement and at its end;
  // the defense label of slot s is the defender of offense slot s. Whole twips.
  IndexedArray<std::int32_t, 0, 5> OffenseStartX{}, OffenseStartY{}, OffenseEndX{}, OffenseEndY{};
  IndexedArray<std::int32_t, 0, 5> DefenseStartX{}, DefenseStartY{}, DefenseEndX{}, DefenseEndY{};

  // --- The drive.
  DrivePathKind DrivePath = DrivePathKind::Straight;
  DriveFinishKind DriveFinish = DriveFinishKind::Layup;
  double ShapeLabelGap = 0;        // first offense shape's width minus its label's; 0 with side 2 on offense
  double DriveFinishFactor = 1;    // 1 layup, 0.5 dunk, 2.5 cut-off
  // The share of the way to the basket a sagging defender covers, and the slot of the defender who
  // cuts the drive off (0 = none): nothing reads it (the drive animation uses each at once).
  double DefenderSagFraction = 0;
  int CutOffDefenderSlot = 0;        // (see above: nothing reads it)
  std::int32_t CutOffDefenderX = 0;  // x the cut-off defender's label moves to
  // Per court slot 1..5 working flags: a defender sags (follows) with the drive or the shot; an
  // offense player (or, while the defenders' rebound places are worked out, a defender) drifts back.
  IndexedArray<int, 0, 5> DefenseMoves{}, OffenseMoves{};

  // --- The defence's close-out: the side of the ball handler's marker that the fouling defender took
  // and the one the help defender was given: 'T' above it, 'B' below, 'L' left, 'R' right; 0 before the
  // first close-out. Kept until a close-out chooses again; the host's play message carries them.
  char FoulerApproachSide = 0;
  char HelpApproachSide = 0;
};
