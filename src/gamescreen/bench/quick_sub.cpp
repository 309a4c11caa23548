#include "gamescreen/bench/quick_sub.h"

#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/booking/player_rates.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "program/program.h"
#include "program/roster_place.h"
#include "teams/team_left.h"

namespace ZQQUICKSUB {

namespace {

using base::Ix;

int Slot(const Program& p, Side side, int slot) { return p.session.game.OnCourt[side][Ix(slot)]; }

std::string Rating(int value) { return value > 10 ? "10+" : std::to_string(value); }

const std::array<std::string, kRosterColumns> kHeadings = {
    "",     "Pos",  "Min",  "Reb",  "Ast",   "Pts",  "Off",  "In",     "Out",   "Drv",
    "Fast", "Pass", "OReb", "DReb", "D-Out", "D-In", "D-To", "Status", "Fouls", "Min"};

}  // namespace

std::array<std::string, kRosterColumns> RosterRow(const Program& p, Side side, int player) {
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  const GameState& g = p.session.game;
  std::array<std::string, kRosterColumns> row;
  row[0] = r.ShortName.str();
  std::string pos;
  for (int position : {int{r.PrimaryPosition}, int{r.SecondaryPosition}, int{r.SpotPosition}}) {
    if (position < 1 || position > 5) continue;
    pos += (pos.empty() ? "" : " ") + p.settings.PositionAbbrev[Ix(position)];
  }
  row[1] = pos;
  const StatLine real = r.Stats[kRealSet];
  row[2] = real.Games < 1 ? "0.0" : numtext::Format(static_cast<double>(real.Minutes) / real.Games, "#0.0");
  const ZQFORMULAS::PlayerRates rates =
      ZQFORMULAS::CalculatePlayerRates(p, side, RosterPlace{player}, kRealSet, p.teamSlots.SlotTeam[side]);
  row[3] = numtext::Format(rates.ReboundsPer48, "#0.0");
  row[4] = numtext::Format(rates.AssistsPer48, "#0.0");
  row[5] = numtext::Format(rates.PointsPer48, "#0.0");
  row[6] = Rating(numtext::CInt(r.OffenseRating / 10.0));
  const int ratings[] = {r.InsideRating,  r.OutsideRating,      r.DriveRating,      r.FastbreakRating,
                         r.PassingRating, r.OffReboundRating,   r.DefReboundRating, r.ManDefense,
                         r.InsideDefense, r.ForceTurnoverRating};
  for (std::size_t k = 0; k < 10; ++k) row[7 + k] = Rating(ratings[k]);
  row[17] = std::to_string(numtext::CInt(g.Energy[side][Ix(player)]));
  row[18] = std::to_string(r.Stats[kGameSet].PersonalFouls);
  row[19] = std::to_string(g.PlayingTime[side][Ix(player)] / 600);
  return row;
}

View Activate(Program& p) {
  View v;
  ZQGAMETOOLS::LeaveSlotForGameScreen(p, TeamSlot::OfSideOrZero(p.session.game.DecidingSide));
  v.MinuteList.push_back("1 Minute");
  for (int n = 2; n <= 12; ++n) v.MinuteList.push_back(std::to_string(n) + " Minutes");
  v.MinuteRow = 5;
  v.RosterGrid.push_back(kHeadings);
  v.RosterOrder.push_back(0);
  if (!p.session.game.DecidingSide) return v;
  const Side side = *p.session.game.DecidingSide;

  for (int j = 1; j <= 5; ++j) {
    v.LineupGrid[Ix(j)][0] = p.settings.PositionNames[Ix(j)];
    const int player = Slot(p, side, j);
    if (player > 0) v.LineupGrid[Ix(j)][1] = p.teamSlots.Player(side, player).ShortName.rtrimmed();
  }
  const LineupState& l = p.session.lineups;
  v.AutoSubWhenTiredCheck = l.AutoSubTired[side] == 1 ? 1 : 0;
  v.AutoSubWhenFoulTroubleCheck = l.AutoSubFoulTrouble[side] == 1 ? 1 : 0;

  const int team = p.teamSlots.SlotTeam[side];
  v.Label1 = " choose subs and select 'ok' when ready.";
  if (team >= 0 && team < static_cast<int>(p.league.Teams.size())) {
    const TeamRecord& t = p.league.Teams[Ix(team)];
    v.Label1 = t.City.rtrimmed() + v.Label1;
    v.Label1ForeColor = t.HomeForeColor;
    v.Label1BackColor = t.HomeBackColor;
  }

  // Every player who may play, those on court included, in the order of their short names.
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  const int dq = p.league.LeagueRules.DisqualificationLevel;
  std::vector<int> order;
  for (int i = 1; i <= 30; ++i) {
    const PlayerRecord& r = p.teamSlots.Player(side, i);
    if (r.TeamNumber != team) continue;
    if (dq != 0 && r.Stats[kGameSet].PersonalFouls >= dq) continue;
    if (p.teamSlots.PlayerInactive[side][Ix(i)] == 1) continue;
    if (p.session.possession.InjuredInGame[side][Ix(i)] != 0) continue;
    order.push_back(i);
  }
  auto key = [&](int player) { return p.teamSlots.Player(side, player).ShortName.str(); };
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (key(order[i]) > key(order[j])) std::swap(order[i], order[j]);
    }
  }
  for (int player : order) {
    v.RosterOrder.push_back(player);
    v.RosterGrid.push_back(RosterRow(p, side, player));
  }
  return v;
}

void RosterGridClick(Program& p, const View& view, int row) {
  if (row < 1 || row >= static_cast<int>(view.RosterOrder.size())) return;
  p.session.bench.SelectedRosterPlayer = view.RosterOrder[Ix(row)];
}

int FoulTroubleLimit(const Program& p) {
  const GameState& g = p.session.game;
  if (p.league.LeagueRules.PeriodsPerGame == 2) {
    if (g.Period == 1) return 2;
    if (g.Period == 2 && g.GameClock > 3600) return 4;
    return 99;
  }
  if (g.Period == 1) return 2;
  if (g.Period == 2) return 3;
  if (g.Period == 3) return 4;
  if (g.Period == 4 && g.GameClock > 3600) return 5;
  return 99;
}

Placing LineupGridClick(Program& p, View& view, int row, int column, int minuteRow, bool autoSubTired,
                        bool autoSubFoulTrouble) {
  if (column == 0 || row == 0) return Placing::Beep;
  const int player = p.session.bench.SelectedRosterPlayer;
  if (player < 1) {
    p.prompts->Message("You must select a player!", "You must select a player!");
    return Placing::Refused;
  }
  const int slot = row;
  if (slot < 1 || slot > 5) return Placing::Beep;
  const GameState& g = p.session.game;
  if (!g.DecidingSide) return Placing::Beep;
  const Side side = *g.DecidingSide;
  ZQGAMECALLS::SetSubstitutionOptions(p, side, autoSubTired ? 1 : 0, autoSubFoulTrouble ? 1 : 0);
  const LineupState& l = p.session.lineups;

  PlayerRecord& r = p.teamSlots.Player(side, player);
  if (g.Energy[side][Ix(player)] < 100 && l.AutoSubTired[side] == 1) {
    p.prompts->Message("Uncheck 'Auto Sub When Tired' to allow for tired players to be entered.",
                       r.ShortName.trimmed() + " is tired!. ");
    return Placing::Refused;
  }
  if (r.Stats[kGameSet].PersonalFouls >= FoulTroubleLimit(p) && l.AutoSubFoulTrouble[side] == 1) {
    p.prompts->Message(
        "Uncheck 'Auto Sub When In Foul Trouble' to allow for players in foul trouble to be entered.",
        r.ShortName.trimmed() + " is in foul trouble!. ");
    return Placing::Refused;
  }

  const int changeNow = p.session.bench.LineupChangeNow;
  if (changeNow == 0) {
    view.LineupGrid[Ix(slot)][1] = r.ShortName.rtrimmed();
  } else if (changeNow == 1) {
    ZQGAMECALLS::PutOnCourt(p, side, slot, RosterPlace{0});
    for (int j = 1; j <= 5; ++j) {
      if (Slot(p, side, j) == player) ZQGAMECALLS::PutOnCourt(p, side, j, RosterPlace{0});
    }
    ZQGAMECALLS::PutOnCourt(p, side, slot, RosterPlace{player});
  }

  // The rotation from the current minute of the period, counted from the period length in overtime as
  // well; a minute past the rotation's 20 writes nothing.
  const RulesRecord& rules = p.league.LeagueRules;
  const int period = g.Period > 5 ? 5 : (g.Period < 1 ? 1 : g.Period);
  int first = rules.MinutesPerPeriod - static_cast<int>(g.GameClock / 600);
  if (first < 1) first = 1;
  int last = first + (minuteRow < 0 ? 0 : minuteRow);
  if (last > 20) last = 20;
  for (int minute = first; minute <= last; ++minute) {
    for (int i = 1; i <= 30; ++i) {
      PlayerRecord& other = p.teamSlots.Player(side, i);
      if (other.Rotation(period, minute) == slot) other.Rotation(period, minute) = 0;
    }
    r.Rotation(period, minute) = static_cast<std::uint8_t>(slot);
  }

  if (changeNow == 1) {
    for (int j = 1; j <= 5; ++j) {
      const int on = Slot(p, side, j);
      if (on > 0) view.LineupGrid[Ix(j)][1] = p.teamSlots.Player(side, on).ShortName.rtrimmed();
    }
  }
  return Placing::Placed;
}

bool Ok(Program& p, bool autoSubTired, bool autoSubFoulTrouble) {
  const GameState& g = p.session.game;
  if (!g.DecidingSide) return true;
  const Side side = *g.DecidingSide;
  for (int j = 1; j <= 5; ++j) {
    if (Slot(p, side, j) == 0) {
      p.prompts->Message("You must fill all 5 lineup spots!", "You must fill all 5 lineup spots!");
      return false;
    }
  }
  if ((g.Situation == Situation::FreeThrowWait || g.Situation == Situation::FreeThrowShoot) &&
      side == g.OffenseSide) {
    bool shooterOn = false;
    for (int j = 1; j <= 5; ++j) shooterOn = shooterOn || Slot(p, side, j) == g.BallHandler;
    if (!shooterOn) {
      const std::string text = p.teamSlots.Player(side, g.BallHandler).ShortName.rtrimmed() +
                               " is at the line..he must be in the game!";
      p.prompts->Message(text, text);
      return false;
    }
  }
  // The next lineup pass covers both sides and keeps this side to its rotation.
  ZQGAMECALLS::RequestSubstitution(p, side);
  ZQGAMECALLS::SetSubstitutionOptions(p, side, autoSubTired ? 1 : 0, autoSubFoulTrouble ? 1 : 0);
  ZQGAMETOOLS::CalculateCourtRatings(p);
  return true;
}

}  // namespace ZQQUICKSUB
