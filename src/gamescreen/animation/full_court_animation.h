// The full-court chalkboard animation's shared services and its step animations: the saved label
// places, the ball's flicker, the drive, the shot's target, the rebound places while the shot is in
// the air, the rebound's flight, the bank shot to the rim and the ball's flight. They work on the court
// markers (Program::courtMarkers) and the working state (Program::fullCourtAnimation), and use the
// screen only to sleep, yield, repaint and play a sound. Positions are twips on the court picture;
// side 1 attacks the left basket, side 2 the right one.
#pragma once

struct Program;

namespace ZQshowPBP {
class PbpScreen;
}

namespace ZqVideoFullCourt {

// --- Shared services.

// The sleep of one movement step of constant k: (ChalkboardSpeed + 1) x k milliseconds.
int StepPauseMs(const Program& p, int k);
// Records where the ten name labels stand, as the start and the provisional end of the coming
// movement (whole twips). (Also named RecordMarkerPositions.)
void SaveMarkerPlaces(Program& p);
// Paints the ball white, blue or red, or leaves it, by one draw of RandomNumber(10).
void FlashBallColour(Program& p);
// Slot j's name labels at fraction t of the way from their start places to their end places, the
// photos over them in the Photo style, and the marker shapes centred on the labels.
void SlideMarkers(Program& p, int j, double t);

// --- The drive.

// Picks the drive's line to the rim (DrivePath) from MoveStartX/Y, BasketY and the shot's kind.
void ChooseDrivePath(Program& p);
// Runs the ball handler to the basket with the ball at his front edge, sags the defenders near his way
// and steps the cut-off defender into it.
void AnimateDrive(Program& p, ZQshowPBP::PbpScreen& screen);

// --- The shot.

// Where the shot's ball ends: the basket's centre, around the rim, short of it when blocked, wide of
// it for an air ball, or the backboard for a shot off the glass (BallTargetX/Y).
void SetShotTarget(Program& p);
// The label end places of the ten players while a shot is in the air (their rebounding places).
void SetReboundPositions(Program& p);
// The ball on from where the shot ended to the rebounder, a spot in front of the basket, or out of
// bounds over the end line.
void AnimateRebound(Program& p, ZQshowPBP::PbpScreen& screen);
// A shot off the glass: the ball from the backboard into the rim, with the swish or rim sound.
void AnimateBankShotToRim(Program& p, ZQshowPBP::PbpScreen& screen);
// The ball's flight of a pass or a shot while the labels slide to their end places; a block's banner
// and flashing ball, the end-of-shot sound, the bank shot, the rebound and the made shot's green ball.
void AnimateBallFlight(Program& p, ZQshowPBP::PbpScreen& screen);

}  // namespace ZqVideoFullCourt
