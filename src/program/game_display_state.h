// The game screen's displays: the base font size and the scoreboard's size that the layout fixes and
// the scoreboard and the markers read, what the key picture shows, and the play presentation's hold on
// the redraws.
#pragma once

#include <cstdint>

// What the key picture beside the play buttons shows.
enum class KeyPictureKind : std::uint8_t {
  Team,        // "TEAM": the deciding team's logo
  Shooter,     // "SHOOTER": the ball handler's photo
  PointGuard,  // "POINT-GUARD": the photo of court slot 1
  Uniform,     // "UNIFORM": the court markers show the teams' uniforms
};

struct GameDisplayState {
  // The base font size of the game screen's labels, in points; 0 until the first layout of the run.
  std::int32_t GameFontSize = 0;
  // The scoreboard's size in twips; the layout sets both, the scoreboard recomputes one by court size.
  std::int32_t ScoreboardHeight = 0;
  std::int32_t ScoreboardWidth = 0;
  ::KeyPictureKind KeyPictureKind = ::KeyPictureKind::Team;
  // 1 while a play's lines are being presented: the scoreboard, the box grid and the statistics label
  // panel keep their last picture. Set by the play presentation.
  int PbpPresenting = 0;
};
