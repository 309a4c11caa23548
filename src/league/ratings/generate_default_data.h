// Generating default player data: the rating routines the user picks, run for the players of the team
// on the roster screen or of every team of the league.
#pragma once

#include <string>

#include "program/team_slot.h"

struct Program;

namespace zqratings {

// Which players a generation rates: those of the team slot the roster screen holds ("ONE"; nothing is
// saved, the roster screen writes the team), or those of every team of the league ("ALL"; each team is
// saved when its players are done).
enum class GenerateMode { One, All };

// The generation boxes, one routine each, in the order the routines run for a player. The box "Create
// Missing Data Only!" is not here: it is RatingsState::MissingDataCheck, which the routines read.
struct GenerateChoices {
  bool Scoring = false;        // "Offense"
  bool RealInsidePct = false;  // "Real Play Inside %"
  bool Shooting = false;
  bool Passing = false;
  bool Rebounding = false;
  bool Defense = false;
  bool AllSeason = false;  // "Available Entire Season (Sept 1 - Aug 31)"
  bool Durability = false;
  bool Sportsmanship = false;
  bool Salary = false;
  bool Clutch = false;
  bool Dunk = false;
  bool Turnovers = false;
  bool Steals = false;
  bool BlockedShots = false;
};

// The question asked before a generation; it is asked twice, the second time after "Please Confirm..".
std::string GenerateQuestion(GenerateMode mode);

// Asks the question and then its confirmation (Yes/No, stop icon, the text also the title). True when
// the user answers Yes to both; a No ends the asking.
bool ConfirmGenerate(Program& p, GenerateMode mode);

// Rates the players at places 1..30 of `slot` who belong to team `team` and played at least one minute
// of their real season: RatingYear and the caller factors of each, then the ticked routines in their
// order. Others keep every value. The routines rate for the team left current (RatedTeam), which is
// `team` wherever GenerateDefaultData rates.
void RateSlotPlayers(Program& p, TeamSlot slot, int team, const GenerateChoices& boxes);

// Leaves team `team` current while its players are rated (the rating routines' RatedTeam reads it);
// rating every team leaves 721 after the last. The InSlotOne form also leaves slot 1 current, holding it.
void LeaveRatedTeam(Program& p, int team);
void LeaveRatedTeamInSlotOne(Program& p, int team);

// Mode "ONE": rates the players of the slot and team the roster screen left current and saves nothing.
// Mode "ALL": loads each team 1..720 in use into slot 1, rates it and saves it; teams not in use are not
// loaded. "ALL" leaves team 721 current, slot 1 current and holding the last team loaded. Load and save
// errors reach the caller.
void GenerateDefaultData(Program& p, GenerateMode mode, const GenerateChoices& boxes);

}  // namespace zqratings
