// The closing stage of the marker placement: the half-court shapes on their labels; on the full court
// the markers jump, or glide in steps, to their targets; then the offense's pictures, the name labels,
// the coverage tags, the ball and the drawing order. A glide is driven step by step by the game
// screen, which runs it to its end before its placement returns; play input waits while
// MarkersGliding is set.
#pragma once

struct Program;

namespace ZqGameDisplayCourtPlayers {

// The number of glide steps for the longest move `distance` (twips, taken to whole twips): one step a
// whole 100 twips, at least 3.
int GlideStepCount(double distance);
// Runs the closing stage; on a glide it returns after starting it (MarkersGliding set).
void ClosingStage(Program& p);
// One step of the glide in progress. Returns the pause in milliseconds after which the screen takes its
// pending events once before the next step (0 with the "Instant" speed), or -1 to go on at once; after
// the last step the stage finishes and MarkersGliding is cleared.
int AdvanceGlide(Program& p);
// The glide in progress to its end at once.
void FinishGlide(Program& p);

}  // namespace ZqGameDisplayCourtPlayers
