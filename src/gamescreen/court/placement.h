// The one placement of the court: after every step of a game that changes the picture, the ten
// player markers, the ball, their captions, coverage tags, name labels and pictures, the fastbreak
// banner and the free-throw button's caption, on the half court or the full court.
#pragma once

#include <functional>

struct Program;

namespace ZqGameDisplayCourtPlayers {

// Whether the play prompt ("... SELECT A PLAY.") is up.
bool PlayPromptUp(const Program& p);
// The whole placement. Draws nothing while the computer calls the user's plays, nor in a game of two
// computer sides that is not watched. On a glide it returns with MarkersGliding set; the game screen
// then calls AdvanceGlide until it is cleared, before its own placement returns. A placement asked for
// during a glide starts from where the markers stand. A screen not laid out yet (no base font size) is
// laid out by `courtLayout` once the court has been measured.
void PlaceCourtMarkers(Program& p, const std::function<void()>& courtLayout = {});

}  // namespace ZqGameDisplayCourtPlayers
