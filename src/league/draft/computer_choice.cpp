#include "league/draft/computer_choice.h"

#include <algorithm>
#include <cstdint>

#include "league/draft/draft_pool.h"
#include "league/draft/draft_room.h"
#include "league/draft/eligibility.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "storage/era_lookup.h"
#include "storage/random_number.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQDRAFTFORM {

namespace {

constexpr TeamSlot kCurrentTeamSlot{1};  // the slot that holds the team left current

}  // namespace

double RosterStrength(const Program& p, const PlayerRecord& player) {
  const StatLine& s = player.Stats[kRealSet];
  double v = static_cast<std::int16_t>(2 * s.FieldGoalsMade + s.FreeThrowsMade + s.ThreesMade);
  v -= 0.5 * (s.FieldGoalsAttempted - s.FieldGoalsMade);
  v += 0.75 * s.Assists;
  v -= s.Turnovers;
  v += 0.75 * s.Rebounds;
  double m = static_cast<double>(s.Minutes) / (s.Games + 1) * 48.0;
  if (m == 0) m = 1;
  v /= m;
  v += (2.0 * player.ManDefense + player.ForceTurnoverRating) / 300.0;
  const double t = std::clamp(static_cast<double>(s.Minutes) / (s.Games + 1) / 32.0, 0.1, 1.1);
  const int season = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, player.BaseYear).GamesPerTeam;
  const double r = season > 0 ? std::max(0.1, static_cast<double>(s.Games) / season) : 1.0;
  return v * t * r;
}

RosterNeeds ReadRoster(Program& p, DraftRoom& room, int team) {
  TeamSlots& ts = p.teamSlots;
  ZQLOADTEAM::LeaveCurrentTeamInSlotOne(p, team);
  ts.SlotTeam[kCurrentTeamSlot] = static_cast<std::int16_t>(team);
  ZQLOADTEAM::LoadTeam(p, kCurrentTeamSlot, team);
  RosterNeeds needs;
  needs.team = team;
  for (int k = 1; k <= 5; ++k) needs.strength[static_cast<std::size_t>(k)] = 1;
  for (int place = 1; place <= 30; ++place) {
    const PlayerRecord& player = ts.Player(kCurrentTeamSlot, place);
    if (player.TeamNumber != team) continue;
    ++needs.players;
    const int position =
        player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5 ? player.PrimaryPosition : 0;
    room.CurrentPosition = position;
    ++needs.counts[static_cast<std::size_t>(position)];
    const double strength = RosterStrength(p, player);
    if (position == 0) {
      room.PositionStrength0 += strength;
    } else {
      needs.strength[static_cast<std::size_t>(position)] += strength;
    }
  }
  needs.strength[0] = room.PositionStrength0;
  for (int k = 1; k <= 5; ++k)
    needs.maxStrength = std::max(needs.maxStrength, needs.strength[static_cast<std::size_t>(k)]);
  return needs;
}

double ChoiceValue(Program& p, DraftRoom& room, const RosterNeeds& roster, int i) {
  const PlayerRecord& player = p.league.AllPlayers.at(static_cast<std::size_t>(i));
  if (player.PrimaryPosition >= 1 && player.PrimaryPosition <= 5)
    room.CurrentPosition = player.PrimaryPosition;
  const auto position = static_cast<std::size_t>(room.CurrentPosition);
  const double strength = position == 0 ? room.PositionStrength0 : roster.strength[position];
  double v =
      room.DraftValues.at(static_cast<std::size_t>(i)) * roster.maxStrength / (strength > 0 ? strength : 1.0);

  const double r1 = ZQLOAD::RandomFraction(p);
  const double r2 = ZQLOAD::RandomFraction(p);
  v += 3 * r1 + 3 * r2;

  const int n = roster.players;
  if (position > 0) {
    const int c = roster.counts[position];
    if (n <= 5) {
      if (c >= 1) v *= 0.3;
      if (c >= 2) v *= 0.1;
    } else {
      const int k = ZQLOAD::RandomWhole(p, 5);
      if (c >= (n <= 5 + k ? 2 : 3)) v *= 0.5;
      if (c >= 2) v *= 0.2;
    }
  }

  const int k2 = ZQLOAD::RandomWhole(p, 7);
  if (n < k2 + 3) {
    const DraftSettingsRecord& settings = p.sideFiles.DraftSettings.at(1);
    const int team = roster.team;
    const int scoring = settings.GeneralManagers(team, 1);
    const int rebounding = settings.GeneralManagers(team, 2);
    const int passing = settings.GeneralManagers(team, 3);
    const int defense = settings.GeneralManagers(team, 4);
    if (scoring > 0) v += player.OffenseRating * scoring / 1000.0;
    if (rebounding > 0) v += player.DefReboundRating * rebounding / 100.0;
    if (passing > 0) v += player.PassingRating * passing / 100.0;
    if (defense > 0) v += (player.ManDefense + player.ForceTurnoverRating) * defense / 200.0;
  }

  const RulesRecord& rules = p.league.LeagueRules;
  const StatLine& s = player.Stats[kRealSet];
  if (player.Age < rules.DraftAgeMin || player.Age > rules.DraftAgeMax ||
      player.BaseYear < rules.DraftYearMin || player.BaseYear > rules.DraftYearMax ||
      s.Minutes < rules.DraftMinutesMin || s.Minutes > rules.DraftMinutesMax ||
      s.Games < rules.DraftGamesMin || s.Games > rules.DraftGamesMax)
    v = 0;
  return v;
}

int ComputerSuggestPlayer(Program& p, DraftRoom& room) {
  DraftState& draft = p.draft;
  if (draft.DraftPickTeam < 1 || draft.DraftPickTeam > kLeagueTeams) {
    p.prompts->Message("No Team Selected!");
    return draft.SuggestedPlayer;
  }
  const RosterNeeds roster = ReadRoster(p, room, draft.DraftPickTeam);
  draft.SuggestedPlayer = 0;
  double best = 0;
  const int count = std::min(p.league.AllPlayersCount, static_cast<int>(p.league.AllPlayers.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    if (!InPool(p.league.AllPlayers[static_cast<std::size_t>(i)])) continue;
    const double v = ChoiceValue(p, room, roster, i);
    if (v > best) best = v, draft.SuggestedPlayer = i;
  }
  return draft.SuggestedPlayer;
}

}  // namespace ZQDRAFTFORM
