// The play box and its neighbours on the game screen, as a model: the dead-ball bench offer, the
// prompts and offered buttons of each situation, the defensive-call panel, the offense boxes, the
// button colours and the coach and arena pictures.
#pragma once

#include <string>

struct Program;
struct GameSession;

namespace ZQSETPLAYBOX {

// Offers a user-coached deciding side the bench at a stoppage.
void OfferDeadBallBench(Program& p);
// Fills the play box for the user's pending call.
void FillPlayBox(Program& p);
// The per-pass reset of the play buttons: normal colours, all disabled, panels hidden.
void ResetPlayButtons(GameSession& s);
void LoadCoachImage(Program& p);
void LoadArenaImage(Program& p);
// A picture file is usable when named, present and at least 50 bytes long.
bool UsablePicture(const std::string& path);

}  // namespace ZQSETPLAYBOX

namespace ZQGAMETOOLS {

// Offered play buttons green, the others in their normal colour.
void ColorPlayButtons(GameSession& s);

}  // namespace ZQGAMETOOLS
