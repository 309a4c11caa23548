#include "gamescreen/bench/quick_one_player_sub.h"

#include <cstddef>

#include "base/index.h"
#include "base/numtext.h"
#include "engine/control/lineup_calls.h"
#include "engine/control/strategy_calls.h"
#include "program/program.h"
#include "teams/team_left.h"

namespace ZQquickOnePlayerSub {

namespace {

using base::Ix;

std::string Abbrev(const Program& p, int position) {
  return position >= 0 && position <= 5 ? p.settings.PositionAbbrev[Ix(position)] : "";
}

// The key of the list's order: last name, then first name, as stored.
std::string NameKey(const PlayerRecord& r) {
  return std::string(r.LastName.bytes, 15) + std::string(r.FirstName.bytes, 15);
}

}  // namespace

std::string PlayerLine(const Program& p, Side side, int player) {
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  const GameState& g = p.session.game;
  const int energy = numtext::CInt(g.Energy[side][Ix(player)]);
  const std::string positions = numtext::Trim(Abbrev(p, r.PrimaryPosition)) + " " +
                                numtext::Trim(Abbrev(p, r.SecondaryPosition)) + " " +
                                numtext::Trim(Abbrev(p, r.SpotPosition));
  const std::string name = r.LastName.trimmed() + "," + r.FirstName.trimmed();
  const int minutes = static_cast<int>(g.PlayingTime[side][Ix(player)] / 600);
  const StatLine real = r.Stats[kRealSet];
  const int games = real.Games < 1 ? 1 : real.Games;
  const int average = static_cast<int>(numtext::Int(static_cast<double>(real.Minutes) / games + 0.5));
  return numtext::RightField(std::to_string(energy), 3) + " " + numtext::LeftField(positions, 7) +
         numtext::LeftField(name, 20) + numtext::RightField(std::to_string(minutes), 2) + "  " +
         numtext::RightField(std::to_string(average), 2) + "  " +
         std::to_string(r.Stats[kGameSet].PersonalFouls);
}

View Activate(Program& p, Side side, int slot, RosterPlace selectedPlayer) {
  View v;
  const PlayerRecord& out = p.teamSlots.Player(side, selectedPlayer);
  const std::string position = Abbrev(p, slot);
  v.Caption = "Sub for " + out.FirstName.trimmed() + " " + out.LastName.trimmed() + " at " + position;
  v.Label1 = selectedPlayer.Number() == 0
                 ? " Double click to sub at " + position
                 : " Double click to sub for " + out.LastName.trimmed() + " at " + position + " ";
  v.Label1ForeColor = p.session.bench.BenchView.TitleForeColor;
  v.Label1BackColor = p.session.bench.BenchView.TitleBackColor;
  const LineupState& l = p.session.lineups;
  v.AutoSubWhenTiredCheck = l.AutoSubTired[side] == 1 ? 1 : 0;
  v.AutoSubWhenFoulTroubleCheck = l.AutoSubFoulTrouble[side] == 1 ? 1 : 0;

  const int team = p.teamSlots.SlotTeam[side];
  ZQLOADTEAM::LeaveCurrentTeam(p, team);
  const GameState& g = p.session.game;
  const int dq = p.league.LeagueRules.DisqualificationLevel;
  std::vector<int>& order = v.RosterOrder;
  for (int i = 1; i <= 30; ++i) {
    const PlayerRecord& r = p.teamSlots.Player(side, i);
    if (r.TeamNumber != team) continue;
    bool onCourt = false;
    for (int j = 1; j <= 5; ++j) onCourt = onCourt || g.OnCourt[side][Ix(j)] == i;
    if (onCourt) continue;
    if (dq != 0 && r.Stats[kGameSet].PersonalFouls >= dq) continue;
    if (p.teamSlots.PlayerInactive[side][Ix(i)] == 1) continue;
    if (p.session.possession.InjuredInGame[side][Ix(i)] != 0) continue;
    order.push_back(i);
  }
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      if (NameKey(p.teamSlots.Player(side, order[i])) > NameKey(p.teamSlots.Player(side, order[j])))
        std::swap(order[i], order[j]);
    }
  }
  for (int player : order) v.PlayerList.push_back(PlayerLine(p, side, player));
  return v;
}

bool PlayerListDblClick(Program& p, Side side, int slot, const View& view, int line, bool autoSubTired,
                        bool autoSubFoulTrouble) {
  if (line < 0 || line >= static_cast<int>(view.RosterOrder.size())) return false;
  const int player = view.RosterOrder[Ix(line)];
  const PlayerRecord& r = p.teamSlots.Player(side, player);
  const int positions[3] = {r.PrimaryPosition, r.SecondaryPosition, r.SpotPosition};
  bool fits = false;
  for (int pos : positions) {
    fits = fits || pos == slot;
    // With the traditional labels the guards and the forwards stand in for each other.
    if (p.league.LeagueRules.TraditionalPositions == 1) {
      if ((slot == 1 || slot == 2) && (pos == 1 || pos == 2)) fits = true;
      if ((slot == 3 || slot == 4) && (pos == 3 || pos == 4)) fits = true;
    }
  }
  if (!fits) {
    const std::string question = "Use " + r.LastName.trimmed() + " out of position?";
    if (!p.prompts->AskYesNo(question, question)) return false;
  }
  p.roster.SelectedPlayer = static_cast<std::int16_t>(player);
  Ok(p, side, autoSubTired, autoSubFoulTrouble);
  ZQGAMECALLS::PutOnCourt(p, side, slot, RosterPlace{player});
  return true;
}

void Ok(Program& p, Side side, bool autoSubTired, bool autoSubFoulTrouble) {
  ZQGAMECALLS::SetSubstitutionOptions(p, side, autoSubTired ? 1 : 0, autoSubFoulTrouble ? 1 : 0);
}

}  // namespace ZQquickOnePlayerSub
