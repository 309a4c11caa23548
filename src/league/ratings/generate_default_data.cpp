#include "league/ratings/generate_default_data.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "league/ratings/defense.h"
#include "league/ratings/estimates_clutch_dunk.h"
#include "league/ratings/offense_shooting.h"
#include "league/ratings/passing_personal.h"
#include "league/ratings/rating_basis.h"
#include "league/ratings/real_inside.h"
#include "league/ratings/rebounding.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "storage/records/game_plan_record.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "teams/default_salary.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace zqratings {

namespace {

constexpr TeamSlot kRatedTeamSlot{1};  // mode "ALL" rates each team loaded into slot 1

}  // namespace

std::string GenerateQuestion(GenerateMode mode) {
  return mode == GenerateMode::All ? "Generate Default Ratings For All Players?"
                                   : "Generate Default Ratings?";
}

bool ConfirmGenerate(Program& p, GenerateMode mode) {
  const std::string question = GenerateQuestion(mode);
  if (!p.prompts->AskYesNoStop(question, question)) return false;
  const std::string confirm = "Please Confirm.." + question;
  return p.prompts->AskYesNoStop(confirm, confirm);
}

void LeaveRatedTeam(Program& p, int team) { ZQLOADTEAM::LeaveCurrentTeam(p, team); }

void LeaveRatedTeamInSlotOne(Program& p, int team) {
  LeaveRatedTeam(p, team);
  p.teamSlots.SlotIndex = kRatedTeamSlot;
  p.teamSlots.SlotTeam[kRatedTeamSlot] = static_cast<std::int16_t>(team);
}

void RateSlotPlayers(Program& p, TeamSlot slot, int team, const GenerateChoices& boxes) {
  using Routine = void (*)(Program&, TeamSlot, int);
  // The salary of a slot player, stored in his record.
  static constexpr Routine kSalary = [](Program& q, TeamSlot s, int place) {
    DefaultSALARY(q, q.teamSlots.Player(s, place), RatingSource::Player, true);
  };
  const std::pair<bool, Routine> routines[] = {
      {boxes.Scoring, DefaultScoring},
      {boxes.RealInsidePct, DefaultRealInside},
      {boxes.Shooting, DefaultShooting},
      {boxes.Passing, DefaultPassing},
      {boxes.Rebounding, DefaultRebounding},
      {boxes.Defense, DefaultDefense},
      {boxes.AllSeason, DefaultAllSeason},
      {boxes.Durability, DefaultDurability},
      {boxes.Sportsmanship, DefaultSportsmanship},
      {boxes.Salary, kSalary},
      {boxes.Clutch, DefaultClutch},
      {boxes.Dunk, DefaultDunk},
      {boxes.Turnovers, DefaultTurnovers},
      {boxes.Steals, DefaultSteals},
      {boxes.BlockedShots, static_cast<Routine>(DefaultBlockedShots)},
  };
  for (int place = 1; place <= kRosterPlaces; ++place) {
    const PlayerRecord& player = p.teamSlots.Player(slot, place);
    p.ratings.RatingYear = player.BaseYear;
    if (player.TeamNumber != team || player.Stats[kRealSet].Minutes < 1) continue;
    SetCallerFactors(p.ratings, player);
    for (const auto& [ticked, routine] : routines) {
      if (ticked) routine(p, slot, place);
    }
  }
}

void GenerateDefaultData(Program& p, GenerateMode mode, const GenerateChoices& boxes) {
  if (mode == GenerateMode::One) {
    // The team the roster screen left current, in its slot; the ratings read it as they rate.
    const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
    RateSlotPlayers(p, left.Slot, left.Team, boxes);
    return;
  }
  for (int team = 1; team <= kLeagueTeams; ++team) {
    if (p.league.Teams.at(static_cast<std::size_t>(team)).InUse != 1) continue;
    LeaveRatedTeamInSlotOne(p, team);
    ZQLOADTEAM::LoadTeam(p, kRatedTeamSlot, team);
    RateSlotPlayers(p, kRatedTeamSlot, team, boxes);
    ZQLOADTEAM::SaveTeam(p, kRatedTeamSlot, team);
  }
  LeaveRatedTeam(p, kLeagueTeams + 1);
}

}  // namespace zqratings
