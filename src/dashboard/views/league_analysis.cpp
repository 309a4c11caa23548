#include "dashboard/views/league_analysis.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "program/program.h"
#include "storage/schedule_file.h"
#include "teams/team_left.h"
#include "teams/team_loader.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

constexpr std::int32_t kAnalysisWhite = 0xFFFFFF;

// The winning-margin bands: their lowest margins and their captions.
constexpr std::array<int, 6> kBandLowest{1, 4, 7, 10, 20, 30};
constexpr std::array<const char*, 6> kBandCaptions{"1-3", "4-6", "7-9", "10-19", "20-29", "30+"};

// The next label with its caption, width and alignment; the caller places it.
NewsLabel& AnalysisLabel(ViewCells& cells, const std::string& caption, double width, int alignment) {
  NewsLabel& l = cells.Take();
  l.Caption = caption;
  SetWidth(l, width);
  l.Alignment = static_cast<std::int16_t>(alignment);
  return l;
}

void AnalysisWhiteOnBlack(NewsLabel& l) {
  l.BackColor = 0;
  l.ForeColor = kAnalysisWhite;
}

// The layout cursor one line below `l`: its top + height - 6, plus `gap` heights.
void AnalysisStepBelow(NewsLabels& news, const NewsLabel& l, double gap = 0) {
  news.LayoutY = LayoutTwips(static_cast<double>(l.Top) + l.Height - 6 + gap * l.Height);
}

// A column's heading at the cursor, white on black and centred.
void AnalysisColumnHeading(ViewCells& cells, NewsLabels& news, double w, const char* caption) {
  NewsLabel& h = AnalysisLabel(cells, caption, w * 0.24 - 7, 2);
  AnalysisWhiteOnBlack(h);
  MoveLabel(h, news.LayoutX, news.LayoutY);
  AnalysisStepBelow(news, h);
}

// A caption at the cursor and its value right-justified beside it; the cursor goes one line down.
void AnalysisFigureRow(ViewCells& cells, NewsLabels& news, double w, const std::string& caption,
                       double captionShare, const std::string& value, double valueShare) {
  NewsLabel& c = AnalysisLabel(cells, caption, w * captionShare, 0);
  MoveLabel(c, news.LayoutX, news.LayoutY);
  NewsLabel& v = AnalysisLabel(cells, value, w * valueShare - 7, 1);
  PlaceAfter(v, cells.Previous());
  AnalysisStepBelow(news, v);
}

double AnalysisQuotient(double numerator, double divisor) { return divisor > 0 ? numerator / divisor : 0.0; }

void AddTeamLine(LeagueTotals& t, const TeamStatLine& s) {
  t.LeagueTotalPoints += s.Points();
  t.LeagueTotalFieldGoalsMade += s.FieldGoalsMade;
  t.LeagueTotalFieldGoalAttempts += s.FieldGoalsAttempted;
  t.LeagueTotalThreePointersMade += s.ThreesMade;
  t.LeagueTotalThreePointAttempts += s.ThreesAttempted;
  t.LeagueTotalFreeThrowsMade += s.FreeThrowsMade;
  t.LeagueTotalFreeThrowAttempts += s.FreeThrowsAttempted;
  t.LeagueTotalRebounds += s.Rebounds;
  t.LeagueTotalOffensiveRebounds += s.OffensiveRebounds;
  t.LeagueTotalAssists += s.Assists;
  t.LeagueTotalTurnovers += s.Turnovers;
  t.LeagueTotalSteals += s.Steals;
  t.LeagueTotalBlockedShots += s.BlockedShots;
  t.LeagueTotalPersonalFouls += s.PersonalFouls;
}

// One row of the by-position table: each position's figure is its numerator over its divisor, the
// last cell the sum of the numerators over the sum of the divisors; a divisor not above 0 gives 0.
struct PositionRow {
  std::string Caption;
  std::array<double, 6> Numerator{};
  std::array<double, 6> Divisor{};
  bool Counting = false;  // a figure per game length, else a shooting rate
  bool GapAbove = false;
};

void DrawPositionRow(ViewCells& cells, NewsLabels& news, double w, const PositionRow& row) {
  AnalysisStepBelow(news, cells.Current(), row.GapAbove ? 0.3 : 0);
  news.LayoutX = 45;
  NewsLabel& c = AnalysisLabel(cells, row.Caption, 0.18 * w - 7, 0);
  MoveLabel(c, news.LayoutX, news.LayoutY);
  const char* cellPattern = row.Counting ? "##.0" : "#.000";
  const char* averagePattern = row.Counting ? "#0.0" : "#.000";
  double numerators = 0, divisors = 0;
  for (int pos = 1; pos <= 5; ++pos) {
    const double value = AnalysisQuotient(row.Numerator[Ix(pos)], row.Divisor[Ix(pos)]);
    NewsLabel& cell = AnalysisLabel(cells, numtext::Format(value, cellPattern) + " ", 0.07 * w - 7, 1);
    PlaceAfter(cell, cells.Previous());
    numerators += row.Numerator[Ix(pos)];
    divisors += row.Divisor[Ix(pos)];
  }
  NewsLabel& average =
      AnalysisLabel(cells, numtext::Format(AnalysisQuotient(numerators, divisors), averagePattern) + "   ",
                    0.11 * w - 7, 1);
  PlaceAfter(average, cells.Previous());
}

std::array<double, 6> AsFigures(const PositionTotals::Sums& s) {
  std::array<double, 6> f{};
  for (std::size_t i = 0; i < f.size(); ++i) f[i] = static_cast<double>(s[i]);
  return f;
}

std::vector<PositionRow> PositionRows(const PositionTotals& t, const std::string& suffix) {
  std::vector<PositionRow> rows;
  auto counting = [&](const char* caption, const std::array<double, 6>& numerator) {
    rows.push_back({std::string(caption) + suffix, numerator, t.PositionGameEquivalents, true, false});
  };
  auto rate = [&](const char* caption, const PositionTotals::Sums& made, const PositionTotals::Sums& tried,
                  bool gap = false) {
    rows.push_back({caption, AsFigures(made), AsFigures(tried), false, gap});
  };
  std::array<double, 6> points{};
  for (std::size_t pos = 1; pos <= 5; ++pos)
    points[pos] = static_cast<double>(2 * t.PositionTwoPointersMade[pos] +
                                      3 * (t.PositionThreePlayMade[pos] + t.PositionOffRebThreeMade[pos] +
                                           t.PositionFastbreakThreeMade[pos]) +
                                      t.PositionFreeThrowsMade[pos]);
  counting(" Points", points);
  counting(" Rebounds", AsFigures(t.PositionRebounds));
  counting(" Assists", AsFigures(t.PositionAssists));
  counting(" Blocks", AsFigures(t.PositionBlockedShots));
  counting(" Steals", AsFigures(t.PositionSteals));
  counting(" Turnovers", AsFigures(t.PositionTurnovers));
  counting(" Personal Fouls", AsFigures(t.PositionPersonalFouls));
  rate(" Field Goal%", t.PositionFieldGoalsMade, t.PositionFieldGoalAttempts, true);
  PositionTotals::Sums twosMade{}, twosTried{};
  for (std::size_t pos = 1; pos <= 5; ++pos) {
    twosMade[pos] = t.PositionFieldGoalsMade[pos] - t.PositionThreePointersMade[pos];
    twosTried[pos] = t.PositionFieldGoalAttempts[pos] - t.PositionThreePointAttempts[pos];
  }
  rate(" Two Point%", twosMade, twosTried);
  rate(" Three Point%", t.PositionThreePointersMade, t.PositionThreePointAttempts);
  rate(" Free Throw%", t.PositionFreeThrowsMade, t.PositionFreeThrowAttempts);
  rate(" Off Rebound(2)%", t.PositionOffRebTwoMade, t.PositionOffRebTwoAttempts, true);
  rate(" Off Rebound(3)%", t.PositionOffRebThreeMade, t.PositionOffRebThreeAttempts);
  rate(" Inside%", t.PositionInsideMade, t.PositionInsideAttempts);
  rate(" Outside%", t.PositionOutsideMade, t.PositionOutsideAttempts);
  rate(" Three(Play)%", t.PositionThreePlayMade, t.PositionThreePlayAttempts);
  rate(" Drive%", t.PositionDriveMade, t.PositionDriveAttempts);
  rate(" Fastbreak(2)%", t.PositionFastbreakTwoMade, t.PositionFastbreakTwoAttempts);
  rate(" Fastbreak(3)%", t.PositionFastbreakThreeMade, t.PositionFastbreakThreeAttempts);
  return rows;
}

void DrawPerGame(ViewCells& cells, NewsLabels& news, double w, const LeagueTotals& t) {
  AnalysisColumnHeading(cells, news, w, "Per Game");
  const std::pair<const char*, std::int64_t> rows[] = {
      {" Points", t.LeagueTotalPoints},
      {" Field Goals Made", t.LeagueTotalFieldGoalsMade},
      {" Field Goal Attempts", t.LeagueTotalFieldGoalAttempts},
      {" Three Pointers Made", t.LeagueTotalThreePointersMade},
      {" Three Point Attempts", t.LeagueTotalThreePointAttempts},
      {" Free Throws Made", t.LeagueTotalFreeThrowsMade},
      {" Free Throw Attempts", t.LeagueTotalFreeThrowAttempts},
      {" Rebounds", t.LeagueTotalRebounds},
      {" Offensive Rebounds", t.LeagueTotalOffensiveRebounds},
      {" Assists", t.LeagueTotalAssists},
      {" Turnovers", t.LeagueTotalTurnovers},
      {" Steals", t.LeagueTotalSteals},
      {" Blocked Shots", t.LeagueTotalBlockedShots},
      {" Personal Fouls", t.LeagueTotalPersonalFouls},
  };
  // Results with no team in use holding a game leave nothing to divide by: every average shows 0.0.
  // Any other count divides, whatever its sign.
  const double games = static_cast<double>(t.LeagueTeamGames);
  for (const auto& [caption, total] : rows) {
    const double average = games != 0 ? static_cast<double>(total) / games : 0.0;
    AnalysisFigureRow(cells, news, w, caption, 0.17, numtext::Format(average, "##0.0") + " ", 0.07);
  }
}

void DrawShooting(ViewCells& cells, NewsLabels& news, double w, const LeagueTotals& t) {
  news.LayoutX = LayoutTwips(w * 0.25);
  const NewsLabel& title = cells.At(1);
  news.LayoutY = LayoutTwips(static_cast<double>(title.Top) + 1.5 * title.Height - 6);
  AnalysisColumnHeading(cells, news, w, "Shooting");
  auto row = [&](const char* caption, std::int64_t made, std::int64_t tried) {
    const double value = AnalysisQuotient(static_cast<double>(made), static_cast<double>(tried));
    AnalysisFigureRow(cells, news, w, caption, 0.17, numtext::Format(value, "#.000") + " ", 0.07);
  };
  row(" Field Goals", t.LeagueTotalFieldGoalsMade, t.LeagueTotalFieldGoalAttempts);
  row(" Two Pointers", t.LeagueTotalFieldGoalsMade - t.LeagueTotalThreePointersMade,
      t.LeagueTotalFieldGoalAttempts - t.LeagueTotalThreePointAttempts);
  row(" Three Pointers", t.LeagueTotalThreePointersMade, t.LeagueTotalThreePointAttempts);
  row(" Free Throws", t.LeagueTotalFreeThrowsMade, t.LeagueTotalFreeThrowAttempts);
  row(" Road", t.LeagueRoadFieldGoalsMade, t.LeagueRoadFieldGoalAttempts);
  row(" Home", t.LeagueHomeFieldGoalsMade, t.LeagueHomeFieldGoalAttempts);
}

void DrawGameResults(Program& p, ViewCells& cells, NewsLabels& news, double w) {
  news.LayoutX = LayoutTwips(w * 0.497);
  const NewsLabel& title = cells.At(1);
  news.LayoutY = LayoutTwips(static_cast<double>(title.Top) + 1.5 * title.Height - 6);
  AnalysisColumnHeading(cells, news, w, "Game Results");

  const int count = std::min<int>(p.league.ResultCount, static_cast<int>(p.league.Results.size()) - 1);
  std::int64_t homeWins = 0, margins = 0, homeMargins = 0, roadMargins = 0;
  std::array<std::int64_t, 7> buckets{};
  for (int j = 1; j <= count; ++j) {
    const ScheduleGameRecord& r = p.league.Results[Ix(j)];
    const int road = r.Scores[1], home = r.Scores[2];
    const int margin = std::abs(road - home);
    margins += margin;
    if (home > road) {
      ++homeWins;
      homeMargins += margin;
    } else if (road > home) {
      roadMargins += margin;
    }
    // The band whose lowest margin the margin reaches last; a tie is in none.
    int band = 0;
    while (band < 6 && margin >= kBandLowest[Ix(band)]) ++band;
    ++buckets[Ix(band)];
  }
  const double results = count;
  auto row = [&](const char* caption, double value, const char* pattern) {
    AnalysisFigureRow(cells, news, w, caption, 0.17, numtext::Format(value, pattern) + " ", 0.07);
  };
  row(" Home Winning%", AnalysisQuotient(static_cast<double>(homeWins), results), "#.000");
  row(" Winning Margin", AnalysisQuotient(static_cast<double>(margins), results), "##.0");
  row(" Home Margin", AnalysisQuotient(static_cast<double>(homeMargins), static_cast<double>(homeWins)),
      "##.0");
  row(" Road Margin",
      AnalysisQuotient(static_cast<double>(roadMargins), results - static_cast<double>(homeWins)), "##.0");
  for (int band = 1; band <= 6; ++band) {
    const double share = buckets[Ix(band)] > 0 ? static_cast<double>(buckets[Ix(band)]) / results * 100 : 0.0;
    AnalysisFigureRow(cells, news, w, std::string(" Winning Margin: ") + kBandCaptions[Ix(band - 1)], 0.18,
                      numtext::Format(share, "###") + "% ", 0.06);
  }
}

void DrawByPosition(Program& p, ViewCells& cells, NewsLabels& news, const ViewArea& a) {
  const double w = a.NewsWidth;
  const PositionTotals totals = GatherPositionTotals(p);
  const RulesRecord& rules = p.league.LeagueRules;
  const int length = rules.PeriodsPerGame * rules.MinutesPerPeriod;

  NewsLabel& heading = AnalysisLabel(cells, " By Position", 0.18 * w - 7, 0);
  AnalysisWhiteOnBlack(heading);
  news.LayoutX = 45;
  news.LayoutY = LayoutTwips(0.45 * a.PictureHeight);
  MoveLabel(heading, news.LayoutX, news.LayoutY);
  for (int pos = 1; pos <= 5; ++pos) {
    NewsLabel& l = AnalysisLabel(cells, p.settings.PositionAbbrev[Ix(pos)] + " ", 0.07 * w - 7, 1);
    AnalysisWhiteOnBlack(l);
    PlaceAfter(l, cells.Previous());
  }
  NewsLabel& average = AnalysisLabel(cells, "Average ", 0.11 * w - 7, 1);
  AnalysisWhiteOnBlack(average);
  PlaceAfter(average, cells.Previous());

  for (const PositionRow& row : PositionRows(totals, "/" + std::to_string(length)))
    DrawPositionRow(cells, news, w, row);
}

}  // namespace

LeagueTotals GatherLeagueTotals(Program& p) {
  LeagueTotals t;
  const TeamSlot slot{1};
  for (int team = 1; team <= kLeagueTeams; ++team) {
    ZQLOADTEAM::LeaveCurrentTeam(p, team);
    if (p.league.Teams[Ix(team)].InUse != 1) continue;
    ZQLOADTEAM::LeaveSlotCurrent(p, slot);
    ZQLOADTEAM::LoadTeam(p, slot, team);
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& player = p.teamSlots.Player(slot, place);
      if (player.TeamNumber != team) continue;
      const StatLine road = player.RoadStats[kReplaySet], home = player.HomeStats[kReplaySet];
      t.LeagueRoadFieldGoalAttempts += road.FieldGoalsAttempted;
      t.LeagueRoadFieldGoalsMade += road.FieldGoalsMade;
      t.LeagueHomeFieldGoalAttempts += home.FieldGoalsAttempted;
      t.LeagueHomeFieldGoalsMade += home.FieldGoalsMade;
    }
    const TeamRecord& record = p.league.Teams[Ix(team)];
    t.LeagueTeamGames += record.Wins + record.Losses;
    AddTeamLine(t, record.SeasonTotals[1]);
  }
  // The loop leaves CurrentTeam one past the last team.
  ZQLOADTEAM::LeaveCurrentTeam(p, kLeagueTeams + 1);
  return t;
}

PositionTotals GatherPositionTotals(const Program& p) {
  PositionTotals t;
  const auto& all = p.league.AllPlayers;
  const int count = std::min<int>(p.league.AllPlayersCount, static_cast<int>(all.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const PlayerRecord& r = all[Ix(i)];
    if (r.TeamNumber < 1 || r.TeamNumber > kLeagueTeams) continue;
    const int position = r.PrimaryPosition;
    if (position < 1 || position > 5) continue;
    const std::size_t at = Ix(position);
    const StatLine s = r.Stats[kReplaySet];
    t.PositionMinutes[at] += s.Minutes;
    t.PositionFieldGoalAttempts[at] += s.FieldGoalsAttempted;
    t.PositionFieldGoalsMade[at] += s.FieldGoalsMade;
    t.PositionThreePointAttempts[at] += s.ThreesAttempted;
    t.PositionThreePointersMade[at] += s.ThreesMade;
    t.PositionTwoPointersMade[at] += s.FieldGoalsMade - s.ThreesMade;
    t.PositionFreeThrowAttempts[at] += s.FreeThrowsAttempted;
    t.PositionFreeThrowsMade[at] += s.FreeThrowsMade;
    t.PositionRebounds[at] += s.Rebounds;
    t.PositionAssists[at] += s.Assists;
    t.PositionSteals[at] += s.Steals;
    t.PositionBlockedShots[at] += s.BlockedShots;
    t.PositionTurnovers[at] += s.Turnovers;
    t.PositionPersonalFouls[at] += s.PersonalFouls;
    t.PositionInsideAttempts[at] += r.InsideAttempts[kReplaySet];
    t.PositionInsideMade[at] += r.InsideMade[kReplaySet];
    t.PositionOutsideAttempts[at] += r.OutsideAttempts[kReplaySet];
    t.PositionOutsideMade[at] += r.OutsideMade[kReplaySet];
    t.PositionThreePlayAttempts[at] += r.PlayThreeAttempts[kReplaySet];
    t.PositionThreePlayMade[at] += r.PlayThreeMade[kReplaySet];
    t.PositionDriveAttempts[at] += r.DriveAttempts[kReplaySet];
    t.PositionDriveMade[at] += r.DriveMade[kReplaySet];
    t.PositionFastbreakTwoAttempts[at] += r.FastbreakAttempts[kReplaySet];
    t.PositionFastbreakTwoMade[at] += r.FastbreakMade[kReplaySet];
    t.PositionOffRebTwoAttempts[at] += r.PutbackAttempts[kReplaySet];
    t.PositionOffRebTwoMade[at] += r.PutbackMade[kReplaySet];
    t.PositionFastbreakThreeAttempts[at] += r.FastbreakThreeAttempts[kReplaySet];
    t.PositionFastbreakThreeMade[at] += r.FastbreakThreeMade[kReplaySet];
    t.PositionOffRebThreeAttempts[at] += r.PutbackThreeAttempts[kReplaySet];
    t.PositionOffRebThreeMade[at] += r.PutbackThreeMade[kReplaySet];
  }
  const RulesRecord& rules = p.league.LeagueRules;
  const double periods = rules.PeriodsPerGame, minutes = rules.MinutesPerPeriod;
  for (std::size_t pos = 1; pos <= 5; ++pos)
    if (periods > 0 && minutes > 0)
      t.PositionGameEquivalents[pos] = static_cast<double>(t.PositionMinutes[pos]) / periods / minutes;
  return t;
}

void DisplayLeagueAnalysis(Program& p, const ViewArea& a) {
  NewsLabels& news = p.dashboard.News;
  ViewCells cells(news);
  const double w = a.NewsWidth;

  NewsLabel& title = cells.Take();
  news.LayoutY = 45;
  news.LayoutX = 45;
  title.Caption = p.league.LeagueRules.LeagueName.trimmed() + " League Analysis";
  SetWidth(title, w - 2 * news.LayoutX);
  title.Alignment = 2;
  StyleHeading(title);
  MoveLabel(title, news.LayoutX, news.LayoutY);
  news.LayoutY = LayoutTwips(static_cast<double>(title.Top) + 1.5 * title.Height - 6);

  ZQLOAD::LoadScores(p);
  if (p.league.ResultCount == 0) {
    NewsLabel& none = AnalysisLabel(cells, "No Games Played", w * 0.2, 2);
    none.FontBold = true;
    MoveLabel(none, news.LayoutX, news.LayoutY);
    return;
  }

  const LeagueTotals totals = GatherLeagueTotals(p);
  DrawPerGame(cells, news, w, totals);
  DrawShooting(cells, news, w, totals);
  DrawGameResults(p, cells, news, w);
  DrawByPosition(p, cells, news, a);
}

}  // namespace ZQMAINMENU
