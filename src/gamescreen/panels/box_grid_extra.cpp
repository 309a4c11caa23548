#include <algorithm>
#include <array>
#include <string>

#include "base/numtext.h"
#include "gamescreen/panels/box_grid.h"
#include "gamescreen/panels/panel_text.h"
#include "program/program.h"

namespace ZqGameDisplay {

namespace {

using panels::Ix;
using panels::L;
using panels::R;
using panels::Ratio;

// The team's games this season; before its first game, the games per team of its season in the era
// table (a season outside the table takes the nearest year's).
int TeamGames(const Program& p, const TeamRecord& team) {
  const int played = team.Wins + team.Losses;
  if (played > 0) return played;
  const int year = std::clamp<int>(team.SeasonYear, EraSeasons::kFirstYear, EraSeasons::kLastYear);
  const EraSeasons& era = team.TeamType.str() == "C" ? p.era.EraCollege : p.era.EraPro;
  return era.at(year).GamesPerTeam;
}

// The side's makes and attempts of the game by shot type: Inside, Outside, Three, Drive, Fastbreak(2),
// Off-Reb(2), Fastbreak(3), Off-Reb(3).
struct ShotSums {
  std::array<int, 8> made{}, attempted{};
};

ShotSums SideShots(const Program& p, Side side, int team) {
  ShotSums out;
  for (int i = 1; i <= 30; ++i) {
    const PlayerRecord& r = p.teamSlots.Player(side, i);
    if (r.TeamNumber != team) continue;
    const std::array<int, 8> a{r.InsideAttempts[kGameSet],         r.OutsideAttempts[kGameSet],
                               r.PlayThreeAttempts[kGameSet],      r.DriveAttempts[kGameSet],
                               r.FastbreakAttempts[kGameSet],      r.PutbackAttempts[kGameSet],
                               r.FastbreakThreeAttempts[kGameSet], r.PutbackThreeAttempts[kGameSet]};
    const std::array<int, 8> m{r.InsideMade[kGameSet],         r.OutsideMade[kGameSet],
                               r.PlayThreeMade[kGameSet],      r.DriveMade[kGameSet],
                               r.FastbreakMade[kGameSet],      r.PutbackMade[kGameSet],
                               r.FastbreakThreeMade[kGameSet], r.PutbackThreeMade[kGameSet]};
    for (std::size_t k = 0; k < 8; ++k) {
      out.attempted[k] += a[k];
      out.made[k] += m[k];
    }
  }
  return out;
}

bool Starter(const Program& p, Side side, int i) {
  for (int j = 1; j <= 5; ++j)
    if (p.session.flow.StartingLineup[side][j] == i) return true;
  return false;
}

std::string Average(double total, int games) {
  return numtext::Format(games > 0 ? total / games : 0.0, "##0.0");
}

// The season leaders: the best per-game figure among the players with at least 75% of the games.
void Leaders(Program& p, Side side, int team, int games, int line, BoxGridLines& grid) {
  static constexpr std::array<const char*, 5> kLabels{
      "  Scoring: ", " Rebounds: ", "  Assists: ", "   Steals: ", "   Blocks: "};
  const double least = std::max(0.75 * games, 1.0);
  for (int c = 0; c < 5; ++c) {
    double best = 0;
    int leader = 0;
    for (int i = 1; i <= 30; ++i) {
      const PlayerRecord& r = p.teamSlots.Player(side, i);
      const StatLine& s = r.Stats[line];
      if (r.TeamNumber != team || s.Games < least) continue;
      const std::array<int, 5> totals{s.Points(), s.Rebounds, s.Assists, s.Steals, s.BlockedShots};
      const double value = static_cast<double>(totals[Ix(c)]) / s.Games;
      if (value > best) {
        best = value;
        leader = i;
      }
    }
    if (leader == 0) continue;
    const PlayerRecord& r = p.teamSlots.Player(side, leader);
    grid.Rows[Ix(21 + c)] = std::string(kLabels[Ix(c)]) + r.FirstName.trimmed() + " " + r.LastName.trimmed() +
                            " " + numtext::Format(best, "##0.0");
  }
}

}  // namespace

void AppendExtraStatistics(Program& p, Side s) {
  StatPanelsState& st = p.statPanels;
  const int t = p.teamSlots.SlotTeam[s];
  const TeamRecord& team = p.league.Teams.at(Ix(t));
  const int games = TeamGames(p, team);
  const bool played = team.Wins + team.Losses > 0;
  st.GridExtraFirstRow[s] = 0;
  st.GridExtraLastRow[s] = 0;
  BoxGridLines& grid = st.GameGrid[s];
  if (grid.Rows.size() <= 25 || !grid.Rows[20].empty()) return;
  grid.Rows[20] = std::string(99, '-');
  st.GridExtraFirstRow[s] = 21;

  const ShotSums shots = SideShots(p, s, t);
  int bench = 0;
  for (int i = 1; i <= 30; ++i) {
    if (Starter(p, s, i)) continue;
    bench += p.teamSlots.Player(s, i).Stats[kGameSet].Points();
  }
  BoxState& box = p.session.box;
  box.BenchPoints[s] = numtext::ToInt16(bench);
  box.PaintPoints[s] = numtext::ToInt16(2 * (shots.made[0] + shots.made[3] + shots.made[5]));
  // Each two after an offensive rebound counts 2, each three after one counts 1.
  box.SecondChancePoints[s] = numtext::ToInt16(2 * shots.made[5] + shots.made[7]);
  const int line = played ? kReplaySet : kRealSet;

  switch (p.settings.QXsetup.AdditionalStats) {
    case 1: {
      static constexpr std::array<const char*, 4> kLabels{"  Inside ", " Outside ", "   Three ", "   Drive "};
      grid.Rows[21] = "            Shooting";
      for (std::size_t k = 0; k < 4; ++k)
        grid.Rows[22 + k] = std::string(kLabels[k]) + R(shots.made[k], 3) + "-" + L(shots.attempted[k], 3) +
                            numtext::RightField(Ratio(shots.made[k], shots.attempted[k]), 6);
      st.GridExtraLastRow[s] = 25;
      break;
    }
    case 2: {
      const std::array<std::pair<const char*, int>, 5> notes{{
          {"    Fastbreak Points:", p.session.booking.FastbreakPoints[s]},
          {"       Bench Scoring:", box.BenchPoints[s]},
          {"       Second Chance:", box.SecondChancePoints[s]},
          {" Points In The Paint:", box.PaintPoints[s]},
          {"        Biggest Lead:", p.session.possession.LargestLead[s]},
      }};
      for (std::size_t k = 0; k < notes.size(); ++k)
        grid.Rows[21 + k] = std::string(notes[k].first) + R(notes[k].second, 3);
      st.GridExtraLastRow[s] = 25;
      break;
    }
    case 3: {
      const bool figures = games > 0 && line == kReplaySet;
      const TeamStatLine& own = team.SeasonTotals[1];
      const TeamStatLine& opp = team.SeasonTotals[2];
      const auto row = [](const char* label, const std::string& a, const std::string& b) {
        return std::string(label) + numtext::RightField(a, 5) + "  " + numtext::RightField(b, 5);
      };
      const auto perGame = [&](double total) { return Average(figures ? total : 0, games); };
      const auto ratio = [&](const TeamStatLine& x) {
        return figures ? Ratio(x.FieldGoalsMade, x.FieldGoalsAttempted) : Ratio(0, 0);
      };
      grid.Rows[21] = std::string(15, ' ') + numtext::RightField(team.Abbreviation.trimmed(), 3) + "    Opp";
      grid.Rows[22] = row("   Scoring:  ", perGame(own.Points()), perGame(opp.Points()));
      grid.Rows[23] = row("       FG%:  ", ratio(own), ratio(opp));
      grid.Rows[24] = row(" Turnovers:  ", perGame(own.Turnovers), perGame(opp.Turnovers));
      st.GridExtraLastRow[s] = 24;
      break;
    }
    case 4:
      Leaders(p, s, t, games, line, grid);
      st.GridExtraLastRow[s] = 25;
      break;
    default:
      break;
  }
}

}  // namespace ZqGameDisplay
