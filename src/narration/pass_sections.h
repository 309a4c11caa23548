// The sections of the pass-to-shooter narration and the values they share within one call.
#pragma once

#include <string>
#include <string_view>

#include "narration/narration_facts.h"
#include "narration/narrator_tools.h"

namespace ZQDESCRIPTIONS::pass {

// The values of one call of the pass narration.
struct PassCall {
  int passer = 0;      // the passer, a player of the offense
  int passerSlot = 0;  // his court slot
  // The names the lines print, as views: his full name when drawn (held below), else AssisterName,
  // which only the lob writes again, after the last line naming him so; the shooter's full name when
  // drawn, else BallHandlerName, which the call does not write.
  std::string_view passerFull, shooterFull;
  std::string passerFullName, shooterFullName;  // the full names, when drawn
  int tipped = 0;                               // the pass inside was tipped
};

// A player's last name (blanks removed) and first name.
const std::string& LastName(Program& p, Side side, int player);
// The name, or the player's kept first name two times in three (one R(3)) for a player with the
// first-name flag; no draw for other players.
const std::string& FirstNameRule(Program& p, Side side, int player, const std::string& name);
// The court slot 1..5 of a player of a side, 0 when he is not on court.
int CourtSlotOf(const Program& p, Side side, int player);
// The spot words of an offensive player.
const std::string& Spot(const Program& p, int player);
// The ball slot of the next line (the player who holds the ball from the next line on).
void NextBallSlot(Program& p, int slot);
int NextBallSlotValue(const Program& p);
// The phrase trimmed at both ends, as a view into the phrase table.
std::string_view PhraseT(Program& p, int slot);

void Opening(Program& p, PassCall& c);              // half-court set-up and the passer's introduction
// The passer named by the call holds the ball; returns the name told of his defender.
BallDefenderFacts FixedPasser(Program& p, PassCall& c);
void PickAndRollAndDrive(Program& p, PassCall& c);  // a pick and roll, the passer's drive
bool FinalPass(Program& p, PassCall& c);            // the pass itself; true when a lob may follow
void Lob(Program& p, PassCall& c);                  // the lob and the alley-oop
// Heave, passer prefix, great pass, fumble, clutch; returns the shooter's defender it settles.
BallDefenderFacts Closing(Program& p, PassCall& c);
void Fastbreak(Program& p, PassCall& c);            // the passes down court on a fast break

}  // namespace ZQDESCRIPTIONS::pass
