// Module ZQINJURY and the incidents before a play: an illegal defense and a delay of game. An incident
// narrates itself, is presented, leaves the game at a dead ball, a defensive timeout or free throws,
// and ends the possession step.
#pragma once

#include <string>

#include "program/side.h"

struct Program;

namespace ZQINJURY {

// Calls an illegal defense on the defense: the possession narrated up to the whistle, then a warning
// (the first of a game under the warning rule) or a technical free throw for the offense.
void CheckIllegalDefense(Program& p);

// Picks one player on court of each side for an altercation, favouring low sportsmanship.
void PickAltercationPlayers(Program& p);

// A fight (one player ejected, a technical free throw for the other side) or a brawl (both picked
// players and perhaps bench players ejected). Nothing happens when a side has fewer than 11 active
// players.
void CheckFight(Program& p);

// Calls the technical foul named in TechnicalSide and TechnicalPlayer (on his coach when TechnicalOnCoach
// says so): its narration, the counts, ejections and suspensions, and the technical free throws for the
// other side.
void CheckTechnicalFoul(Program& p);

// Decides whether a player on court is hurt on this play, for how many games, with which injury and
// until which date; takes him off the court. Sets InjuryOnPlay; never narrates.
void CheckPlayInjury(Program& p);

}  // namespace ZQINJURY

namespace ZQFINDRESULT {

// The first line of an injury's narration: `name` and how he was hurt; the line carries `side`.
void NarrateInjuryOnPlay(Program& p, const std::string& name, Side side);

}  // namespace ZQFINDRESULT

namespace ZQPLAYBYPLAY {

// The incident checks before the play, in their order. Returns true when an incident ended the step.
bool CheckIncidents(Program& p);

}  // namespace ZQPLAYBYPLAY
