// The half-court play animation's values that outlive one animated line: the ball's next holder, the
// once-a-play shot sound, the end point of the last drive and the place of the result pop-up on the
// court. The ball and the markers it moves are the court markers' controls.
#pragma once

#include <cstdint>

struct HalfCourtAnimationState {
  // Court slot 1..5 of the player who gets the ball with the next line, 6 = the shot is in the air;
  // copied from the line's ball slot whenever that is 1 or more, and kept until a line names another.
  // The full-court animation reads and writes the same value.
  int NextBallSlot = 0;
  // 1 once the shot sound of the play being presented was played; the presentation clears it before
  // each play, so that a play has one shot sound.
  int ShotSoundPlayed = 0;
  // End point of the driver's name label and the length the drive's step count is based on (twips);
  // the full-court animation uses the same values for its own single-marker moves.
  std::int32_t MoveTargetX = 0, MoveTargetY = 0, MoveDistance = 0;
  // The result pop-up (" STEAL ", " TURNOVER ", " BLOCKED "): its caption and visibility are the game
  // screen's PopupPlayResultLabel (GameScreenModel); here its place on the court while it is shown
  // and its size, in twips. The court draws it above the markers, bold at PopupFontSize points.
  double PopupLeft = 0, PopupTop = 0;
  double PopupWidth = 1360, PopupHeight = 300;
  double PopupFontSize = 12;
};
