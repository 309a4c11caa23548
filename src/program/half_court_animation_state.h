// The half-court play animation's own values that outlive one animated line: the place of the result
// pop-up on the court. The ball and the markers it moves are the court markers' controls.
#pragma once

#include <cstdint>

struct HalfCourtAnimationState {
  // (The ball's next holder NextBallSlot and the drive's end point and length MoveTargetX/Y and
  // MoveDistance are the chalkboard's values in FullCourtAnimationState, which both animations share;
  // the once-a-play ShotSoundPlayed is the narration's.)
  // The result pop-up (" STEAL ", " TURNOVER ", " BLOCKED "): its caption and visibility are the game
  // screen's PopupPlayResultLabel (GameScreenModel); here its place on the court while it is shown
  // and its size, in twips. The court draws it above the markers, bold at PopupFontSize points.
  double PopupLeft = 0, PopupTop = 0;
  double PopupWidth = 1360, PopupHeight = 300;
  double PopupFontSize = 12;
};
