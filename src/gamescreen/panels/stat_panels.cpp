#include "gamescreen/panels/stat_panels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/numtext.h"
#include "engine/control/display_calls.h"
#include "engine/control/strategy_calls.h"
#include "engine/flow/game_tools.h"
#include "gamescreen/panels/panel_text.h"
#include "program/league_limits.h"
#include "program/program.h"

namespace ZqGameDisplay {

namespace {

using panels::Ix;
using panels::Ratio;

bool IsSide(Side s) { return s == Side::Visitor || s == Side::Home; }

// Guard (a): a slot's team number outside the team table (a damaged record) would end the program; such
// a side shows as a team without a record.
const TeamRecord& TeamOf(const Program& p, Side side) {
  static const TeamRecord kNoTeam{};
  const int team = p.teamSlots.SlotTeam[side];
  return team >= 0 && team < kTeamNumbers ? p.league.Teams[Ix(team)] : kNoTeam;
}

void Arrows(const Program& p, const StatPanelMeasures& m, StatPanelsView& v) {
  const std::optional<Side> next = p.session.game.NextPeriodDefenseSide;
  if (p.league.LeagueRules.JumpBallRule == 1 && next) v.ArrowVisible[Ix(SideNumber(*next))] = true;
  const Rect& clock = m.ShotclockLabel;
  v.Arrow[1] = {clock.Left - m.ArrowWidth[1], clock.Top, m.ArrowWidth[1], 0};
  v.Arrow[2] = {clock.Left + clock.Width + 20, clock.Top, m.ArrowWidth[2], 0};
}

// The sides' game totals summed over all 30 places; returns the offensive rebounds of each side.
BySide<int> SumSideTotals(Program& p) {
  PostgameState& t = p.session.postgame;
  BySide<int> offensiveRebounds{};
  for (Side s : kSides) {
    std::array<int, 12> sum{};
    for (int i = 1; i <= 30; ++i) {
      const StatLine& l = p.teamSlots.Player(s, i).Stats[kGameSet];
      const std::array<int, 12> f{
          l.FieldGoalsAttempted, l.FieldGoalsMade, l.ThreesAttempted, l.ThreesMade,
          l.FreeThrowsAttempted, l.FreeThrowsMade, l.Rebounds,        l.Assists,
          l.Turnovers,           l.Steals,         l.BlockedShots,    l.PersonalFouls};
      for (std::size_t k = 0; k < f.size(); ++k) sum[k] += f[k];
      offensiveRebounds[s] += l.OffensiveRebounds;
    }
    const auto store = [](int x) { return numtext::ToInt16(x); };
    t.SideFGA[s] = store(sum[0]);
    t.SideFGM[s] = store(sum[1]);
    t.Side3PA[s] = store(sum[2]);
    t.Side3PM[s] = store(sum[3]);
    t.SideFTA[s] = store(sum[4]);
    t.SideFTM[s] = store(sum[5]);
    t.SideRebounds[s] = store(sum[6]);
    t.SideAssists[s] = store(sum[7]);
    ZQGAMECALLS::SetSideTurnovers(p, s, store(sum[8]));
    t.SideSteals[s] = store(sum[9]);
    t.SideBlocks[s] = store(sum[10]);
    t.SideFouls[s] = store(sum[11]);
  }
  return offensiveRebounds;
}

void Comparison(Program& p, const StatPanelMeasures& m, StatPanelsView& v) {
  static constexpr std::array<const char*, 15> kCaptions{"Game Statistics",
                                                         "Field Goals",
                                                         "",
                                                         "Three Pointers",
                                                         "",
                                                         "Free Throws",
                                                         "",
                                                         "Rebounds",
                                                         "Rebounds-Off",
                                                         "Assists",
                                                         "Turnovers",
                                                         "Steals",
                                                         "Blocks",
                                                         "Fouls",
                                                         nullptr};
  const double W = m.GlabPictureWidth, H = m.GlabHeight;
  // Label groups: 0 the captions in the middle, then the visitor's (1) and the home team's (2).
  const auto element = [](int group, int row) { return group == 0 ? 20 + row : 40 * (group - 1) + row; };
  const auto gap = [H](int row) { return row == 4 || row == 6 || row == 8 ? H * 0.1 : 0; };
  for (int column = 0; column <= 2; ++column) {
    const int group = column == 1 ? 0 : column == 0 ? 1 : 2;
    const int rows = group == 0 ? 14 : 15;
    for (int r = 1; r <= 15; ++r) v.Glab[Ix(element(group, r))].Shown = true;
    for (int r = 1; r <= rows; ++r) {
      GlabView& g = v.Glab[Ix(element(group, r))];
      g.Sized = g.Placed = true;
      g.Place.Width = group == 0 ? W * 0.5 : W * 0.25;
      g.Place.Height = H;
      if (r == 1) {
        g.Place.Left = group == 0 ? W * 0.5 - g.Place.Width / 2 : group == 1 ? 0 : W * 0.75 + 1;
        g.Place.Top = gap(r);
      } else {
        const Rect& above = v.Glab[Ix(element(group, r - 1))].Place;
        g.Place.Left = above.Left;
        g.Place.Top = above.Top + above.Height + gap(r);
      }
      if (group == 0) {
        g.CaptionSet = true;
        g.Caption = kCaptions[Ix(r - 1)];
        g.Centered = g.Bold = true;
      }
    }
  }
  GlabView& title = v.Glab[21];
  title.ColorsSet = true;
  title.ForeColor = 16777215;
  title.BackColor = 0;

  const BySide<int> offensiveRebounds = SumSideTotals(p);
  const PostgameState& t = p.session.postgame;
  const bool threes = p.league.LeagueRules.ThreePointShot == 1;
  for (Side s : kSides) {
    const TeamRecord& team = TeamOf(p, s);
    GlabView& head = v.Glab[Ix(element(SideNumber(s), 1))];
    head.Centered = true;
    head.ColorsSet = true;
    head.BackColor = team.HomeForeColor;
    head.ForeColor = team.HomeBackColor;
    const auto pair = [](int made, int attempted) {
      return std::to_string(made) + "-" + std::to_string(attempted);
    };
    const std::array<std::string, 14> texts{team.Abbreviation.trimmed(),
                                            pair(t.SideFGM[s], t.SideFGA[s]),
                                            Ratio(t.SideFGM[s], t.SideFGA[s]),
                                            threes ? pair(t.Side3PM[s], t.Side3PA[s]) : "-",
                                            threes ? Ratio(t.Side3PM[s], t.Side3PA[s]) : "-",
                                            pair(t.SideFTM[s], t.SideFTA[s]),
                                            Ratio(t.SideFTM[s], t.SideFTA[s]),
                                            std::to_string(t.SideRebounds[s]),
                                            std::to_string(offensiveRebounds[s]),
                                            std::to_string(t.SideAssists[s]),
                                            std::to_string(p.session.booking.SideTurnovers[s]),
                                            std::to_string(t.SideSteals[s]),
                                            std::to_string(t.SideBlocks[s]),
                                            std::to_string(t.SideFouls[s])};
    for (int r = 1; r <= 14; ++r) {
      GlabView& g = v.Glab[Ix(element(SideNumber(s), r))];
      g.CaptionSet = true;
      g.Caption = texts[Ix(r - 1)];
    }
  }
}

void LineupGrid(const Program& p, Side s, const StatPanelMeasures& m, LineupGridView& v) {
  const GameState& g = p.session.game;
  const double W = numtext::CInt(m.LineupGridWidth[s]);
  v.ColumnWidth = {static_cast<double>(numtext::CInt(W * 0.095)),
                   static_cast<double>(numtext::CInt(W * 0.355)),
                   static_cast<double>(numtext::CInt(W * 0.545))};
  const bool offense = s == g.OffenseSide, defense = !offense && s == g.DefenseSide;
  if (offense || defense) {
    v.RoleHeaderSet = true;
    v.RoleHeader = offense ? " Out  In  Dr  3" : " Out  In  To";
  }
  const bool hidden = p.league.LeagueRules.HideRealStats == 1;
  for (int j = 1; j <= 5; ++j) {
    const PlayerRecord& player = p.teamSlots.Player(s, g.OnCourt[s][j]);
    auto& row = v.Cells[Ix(j)];
    row[0] = p.settings.PositionAbbrev[Ix(j)];
    row[1] = player.ShortName.trimmed();
    row[2] = (offense || defense) && !hidden ? LineupRatingsText(player, offense) : "";
  }
}

void Analysis(const Program& p, Side s, const StatPanelMeasures& m, AnalysisView& v) {
  const PossessionState& ps = p.session.possession;
  const FlowState& f = p.session.flow;
  const double width = m.AnalysisGridWidth[s];
  v.ColumnWidth = {static_cast<double>(numtext::CInt(width * 0.6)),
                   static_cast<double>(numtext::CInt(width * 0.4))};
  v.OutsideColor = v.Label.BackColor;
  struct Row {
    const char* caption;
    double x, a, d;
  };
  const std::array<Row, 9> rows{{
      {"Offense", std::floor(ps.CourtRatingTotal[s] / 10), 25, 2},
      {"Off-In", f.CourtInsideTotal[s], 18, 2},
      {"Off-Out", f.CourtOutsideTotal[s], 22, 2},
      {"Off-Fast", f.CourtFastbreakTotal[s], 18, 1.5},
      {"Passing", ps.CourtPassingTotal[s], 18, 2},
      {"Def-FG%", ps.CourtDefenseTotal[s], 25, 2},
      {"Def-To", ps.CourtDForceTotal[s], 25, 2},
      {"Reb-Off", f.CourtOffReboundTotal[s], 11, 2},
      {"Reb-Def", f.CourtDefReboundTotal[s], 18, 2},
  }};
  const bool hidden = p.league.LeagueRules.HideRealStats == 1;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    v.Cells[r][0] = rows[r].caption;
    v.Cells[r][1] = hidden ? "" : std::to_string(AnalysisRating(rows[r].x, rows[r].a, rows[r].d)) + " ";
  }
  const TeamRecord& team = TeamOf(p, s);
  const int games = team.Wins + team.Losses;
  const auto average = [games](int points) {
    return numtext::Format(games >= 1 ? double(points) / games : 0.0, "##0.0");
  };
  v.Cells[9] = {"Avg", average(team.SeasonTotals[1].Points()) + " "};
  v.Cells[10] = {"Opp", average(team.SeasonTotals[2].Points()) + " "};
  v.Cells[11] = {"Wins", std::to_string(team.Wins) + " "};
  v.Cells[12] = {"Losses", std::to_string(team.Losses) + " "};
  v.RowHeight = numtext::CInt(m.AnalysisGridHeight[s] / 13.1);
}

Side MatchupPanelSide(const Program& p) {
  const GameState& g = p.session.game;
  Side side = Side::Visitor;
  switch (g.Situation) {
    case Situation::Offense:
    case Situation::OffensiveRebound:
    case Situation::Fastbreak:
    case Situation::FreeThrowShoot:
    case Situation::TimeoutOffense:
    case Situation::DeadBallOffense:
    case Situation::QuarterOffense:
    case Situation::JumpBall:
      side = g.OffenseSide;
      break;
    case Situation::Defense:
    case Situation::DefenseCall:
    case Situation::FreeThrowWait:
    case Situation::TimeoutDefense:
    case Situation::DeadBallDefense:
    case Situation::QuarterDefense:
      side = g.DefenseSide;
      break;
    case Situation::JumpBall1:
      side = Side::Visitor;
      break;
    case Situation::JumpBall2:
      side = Side::Home;
      break;
    default:
      // NetHostTeam holds no side until the head-to-head game has chosen one: the visitor then.
      if (p.exchange.NetHostSide || p.exchange.NetClientSide)
        side = p.session.flow.NetHostTeam.value_or(Side::Visitor);
      break;
  }
  return IsSide(side) ? side : Side::Visitor;
}

void Matchups(Program& p, const StatPanelMeasures& m, MatchupView& v) {
  const GameState& g = p.session.game;
  const Side side = MatchupPanelSide(p);
  const Side other = Opposite(side);
  v.PanelSide = side;
  const bool zone = g.DefenseType[side] != 0;
  if (zone) ZQGAMECALLS::MatchDefendersByPosition(p, side);

  const NarrationState& n = p.session.narration;
  v.OffenseTeamLabel = {n.SideName[other], m.ScoreLabel[other].ForeColor, m.ScoreLabel[other].BackColor};
  v.DefenseTeamLabel = {n.SideName[side], m.ScoreLabel[side].ForeColor, m.ScoreLabel[side].BackColor};

  const auto& abbrev = p.settings.PositionAbbrev;
  const bool hidden = p.league.LeagueRules.HideRealStats == 1;
  for (int j = 1; j <= 5; ++j) {
    std::string line = abbrev[Ix(j)];
    const int opponent = g.OnCourt[other][j];
    if (opponent > 0) line += " " + p.teamSlots.Player(other, opponent).ShortName.trimmed();
    v.OffenseLines.push_back(line);

    const int d = g.DefenseMatchups[side][j];
    // A matchup entry that names no court slot shows no defender.
    const bool slot = d >= 1 && d <= 5;
    line = numtext::RightField(slot ? abbrev[Ix(d)] : "", 2);
    const int defender = slot ? g.OnCourt[side][d] : 0;
    if (defender > 0) {
      const PlayerRecord& r = p.teamSlots.Player(side, defender);
      line += " " + r.ShortName.trimmed();
      if (!hidden) line += " " + std::to_string(r.ManDefense) + "/" + std::to_string(r.InsideDefense);
    }
    if (slot && defender != g.OnCourt[side][j]) line += "*";
    v.DefenseLines.push_back(line);
  }

  if (g.Situation == Situation::DefenseCall) {
    v.DefenseListEnabled = v.MatchByPositionEnabled = v.ComputerSuggestEnabled = false;
    v.ComputerMatchupShown = false;
  } else {
    v.DefenseListEnabled = v.MatchByPositionEnabled = true;
    if (p.league.LeagueRules.ComputerMatchups == 1) {
      v.ComputerSuggestEnabled = v.ComputerMatchupShown = true;
      // Guard (a): a team beyond the game-plan table (a damaged record) would end the program; its box
      // is not ticked.
      const int team = p.teamSlots.SlotTeam[side];
      v.ComputerMatchupChecked =
          team >= 0 && team < kGamePlanTeams && p.teamSlots.GamePlans[Ix(team)].ComputerMatchups == 1;
    }
  }
  if (zone) v.DefenseListEnabled = v.ComputerSuggestEnabled = false;

  // In an internet game each computer shows the panel only for the side played on it.
  const bool internet = p.exchange.NetHostSide || p.exchange.NetClientSide;
  const std::optional<Side> host = p.session.flow.NetHostTeam;
  v.FrameVisible = g.Controllers[side] != Controller::Computer && !(internet && host && side != *host);
}

}  // namespace

std::string LineupRatingsText(const PlayerRecord& player, bool offense) {
  const auto field = [](int rating, std::size_t width) {
    return numtext::RightField(std::to_string(std::min(rating, 10)), width);
  };
  if (offense)
    return field(player.OutsideRating, 4) + field(player.InsideRating, 4) + field(player.DriveRating, 4) +
           field(player.ThreeRating, 3);
  return field(player.ManDefense, 4) + field(player.InsideDefense, 4) + field(player.ForceTurnoverRating, 4);
}

int AnalysisRating(double x, double a, double d) { return std::clamp(numtext::CInt((x - a) / d + 5), 1, 10); }

StatPanelsView UpdateStatPanels(Program& p, const StatPanelMeasures& m) {
  StatPanelsView v;
  if (p.pbp.SkipStatPanels == 1) return v;
  if (p.teamSlots.SlotTeam[Side::Visitor] > kLeagueTeams) return v;
  v.Drawn = true;
  const bool fast = p.session.game.FastMode != 0;
  if (!fast) v.KeyPlayer = ShowKeyPlayerImage(p, m.Key);
  Arrows(p, m, v);
  std::uint8_t& tab = p.settings.QXsetup.GameScreenTab;
  if (tab > 4) tab = 0;
  v.Tab = tab;
  if (!fast) {
    v.PanelPlayer = LoadPanelPlayerPicture(p, m.Key);
    v.PicturesShown = true;
  }
  v.Ticker = ShowScoreTicker(p, v.Tab, m.Ticker);
  Comparison(p, m, v);
  ZQGAMETOOLS::CalculateCourtRatings(p);
  for (Side s : kSides) {
    v.Analysis[s].Label = m.ScoreLabel[s];
    LineupGridView& grid = v.Lineup[s];
    grid.Heading = m.ScoreLabel[s].Caption;
    grid.FixedForeColor = m.ScoreLabel[s].ForeColor;
    grid.FixedBackColor = grid.OutsideColor = m.ScoreLabel[s].BackColor;
  }
  for (Side s : kSides) LineupGrid(p, s, m, v.Lineup[s]);
  for (Side s : kSides) Analysis(p, s, m, v.Analysis[s]);
  Matchups(p, m, v.Match);
  return v;
}

}  // namespace ZqGameDisplay
