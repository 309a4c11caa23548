#include "dashboard/news_frame.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/index.h"
#include "base/numtext.h"
#include "base/paths.h"
#include "base/record_file.h"
#include "dashboard/news_playoffs.h"
#include "dashboard/season_aggregates.h"
#include "dashboard/views/favorite_team.h"
#include "dashboard/views/league_analysis.h"
#include "dashboard/views/scoring.h"
#include "dashboard/views/snapshot.h"
#include "dashboard/views/team_statistics.h"
#include "dashboard/views/the_best.h"
#include "dashboard/views/view_cells.h"
#include "program/program.h"
#include "storage/rules_file.h"
#include "storage/schedule_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace ZQMAINMENU {

namespace {

using base::Ix;

constexpr int kFirstPlayersRefreshed = 30;

}  // namespace

void LoadNewsLabels(NewsLabels& news) {
  for (auto* array : {&news.Slab, &news.Llab}) {
    for (NewsLabel& label : *array) {
      label = NewsLabel{};
      label.Left = kSlabDesignLeft;
      label.Top = kSlabDesignTop;
      label.Width = kSlabDesignWidth;
      label.Height = array == &news.Llab ? kLlabDesignHeight : kSlabDesignHeight;
    }
  }
}

void ClearNewsLabel(NewsLabel& label) {
  label.Caption.clear();
  label.Visible = false;
  label.BackColor = 0xFFFFFF;
  label.ForeColor = 0x000000;
  label.FontBold = false;
  label.Alignment = 0;
}

bool NewsPaintBlocked(const Program& p) {
  return p.dashboard.DashboardPaintBlocked == 1 || p.session.flags.GameInProgress;
}

DashboardView ViewOf(const std::string& selectedText) {
  if (selectedText == "Snapshot") return DashboardView::Snapshot;
  if (selectedText == "Team Statistics" || selectedText == "Team - Offense" ||
      selectedText == "Team - Defense")
    return DashboardView::Teams;
  if (selectedText == "Scoring") return DashboardView::Scoring;
  if (selectedText == "The Best") return DashboardView::Best;
  if (selectedText == "League Analysis") return DashboardView::LeagueAnalysis;
  return DashboardView::FavoriteTeam;
}

NewsFrame PrepareNews(Program& p) {
  NewsFrame f;
  ZQLOAD::LoadSetup(p);
  ZQLOAD::LoadAllTeams(p);
  ZQLOAD::LoadRules(p);
  const RulesRecord& rules = p.league.LeagueRules;
  const int mode = rules.PlayoffModule;
  f.PlayoffBracketsVisible = mode != 0;

  // The saved view choice; one outside the list becomes the first view, in memory only.
  SetupRecord& setup = p.settings.QXsetup;
  const int entries = static_cast<int>(p.dashboard.LeaderPictureList.size());
  if (setup.FavoriteTeam < 0 || setup.FavoriteTeam >= entries) setup.FavoriteTeam = 0;
  f.ViewIndex = setup.FavoriteTeam;

  f.AlternateRealityVisible = rules.AlternateReality != 0;

  std::string caption = rules.LeagueName.trimmed();
  if (numtext::CharCount(caption) < 3) caption = std::to_string(p.league.Teams[1].SeasonYear);
  caption += '\r';
  if (mode == 1) {
    caption += "Playoffs";
    f.SeasonModeColor = kPlayoffModeColor;
    f.SwitchModeCaption = "Switch To Regular Season";
  } else {
    caption += "Regular Season";
    f.SeasonModeColor = kRegularSeasonColor;
    f.SwitchModeCaption = "Switch To Playoffs";
  }
  f.SeasonModeCaption = caption;

  if (mode == 1 || mode == 0) {
    const bool playoffs = mode == 1;
    f.ScheduledPlayoffGames = playoffs;
    f.UnscheduledPlayoffGames = playoffs;
    f.TournamentGame = playoffs;
    f.LeagueGame = !playoffs;
    f.ScheduledGame = !playoffs;
    f.CreatePlayoffFolder = !playoffs && rules.HasPlayoffModule != 1;
  }
  f.PlayoffPanel = mode == 1;

  p.dashboard.NewsRefresh = false;
  ZQLOAD::LoadScores(p);

  // Each team's record for the standings: its season record, or its real-life one before any result.
  DashboardState& d = p.dashboard;
  d.StandingsWins.fill(0);
  d.StandingsLosses.fill(0);
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams[Ix(t)];
    if (team.InUse != 1) continue;
    const bool real = p.league.ResultCount == 0;
    d.StandingsWins[Ix(t)] = real ? team.RealWins : team.Wins;
    d.StandingsLosses[Ix(t)] = real ? team.RealLosses : team.Losses;
  }
  if (d.DatedStandingsPending) {
    d.StandingsWins = d.DatedWins;
    d.StandingsLosses = d.DatedLosses;
    d.DatedStandingsPending = false;
  }

  ZQLOAD::LoadSchedule(p);

  NewsLabels& news = d.News;
  for (NewsImage& image : news.DivisionLeaderImage) image.Visible = false;
  news.SlabCount = 0;
  news.SlabKind.fill(0);
  news.SlabTeam.fill(0);
  for (int i = 1; i <= NewsLabels::kLabels; ++i) ClearNewsLabel(news.Slab[Ix(i)]);
  // A view of the previous paint may have left the team table in another order.
  if (d.TeamGrid.Rows() > 1 && d.TeamGrid.Cols() > 2) SortDescending(d.TeamGrid, 2);

  news.LayoutX = news.Slab[1].Left;
  return f;
}

std::optional<StandingsScroll> RunNewsPanel(Program& p, const NewsFrame& frame, const NewsArea& area) {
  if (frame.PlayoffPanel) {
    PaintPlayoffs(p, area);
    return std::nullopt;
  }
  return PaintStandingsPanel(p, area, PassStandings(p.dashboard));
}

GameListPlacement PlaceGameLists(Program& p, const NewsMeasures& m) {
  NewsLabels& news = p.dashboard.News;
  news.LayoutX = news.Slab[1].Left;
  double y = news.LowestSlabTop + m.ScrollHeight + news.Slab[1].Height;
  if (0.55 * m.NewsHeight > y) y = 0.55 * m.NewsHeight;
  news.LayoutY = numtext::CLng(y);

  GameListPlacement g;
  g.RecentLeft = news.LayoutX;
  g.Top = news.LayoutY;
  g.UpcomingLeft = numtext::CLng(0.51 * m.NewsWidth);
  const double height = m.ScrollVisible ? m.ScrollTop - g.Top - 0.7 * m.ScrollHeight
                                        : m.NewsHeight - g.Top - 0.008 * m.NewsWidth;
  // A panel reaching so low leaves the lists one line high rather than none.
  g.Height = std::max(numtext::CLng(height), kSlabDesignHeight);
  g.Show = p.dashboard.ListCount > 0;
  return g;
}

void RefreshFirstPlayers(Program& p) {
  const std::string path = base::ExistingPath(base::JoinPath(p.folders.LeagueFolder, kPlayerFileName));
  if (path.empty()) return;
  base::RecordFile file(path, kPlayerRecordLength);
  const double length = static_cast<double>(base::FileLength(path));
  const int held = static_cast<int>(std::floor(length / kPlayerRecordLength + 0.5));
  const int last = std::min(held, kFirstPlayersRefreshed);
  auto& all = p.league.AllPlayers;
  if (all.size() < Ix(last) + 1) all.resize(Ix(last) + 1);
  for (int r = 1; r <= last; ++r) file.readRecord(r, all[Ix(r)]);
}

DashboardView RunNewsView(Program& p, const std::string& selectedText) {
  return RunNewsView(p, selectedText, ViewArea{});
}

DashboardView RunNewsView(Program& p, const std::string& selectedText, const ViewArea& area) {
  NewsLabels& news = p.dashboard.News;
  news.LlabBoxFile.fill(std::string());
  news.LlabKind.fill(0);
  news.LlabNumber.fill(0);
  news.LabelIndex = 0;
  for (int i = 1; i <= NewsLabels::kLabels; ++i) ClearNewsLabel(news.Llab[Ix(i)]);
  for (NewsImage& image : news.LeaderImage) image.Visible = false;
  news.TeamLabel.Visible = false;
  news.CoachLabel.Visible = false;

  RefreshFirstPlayers(p);

  const DashboardView view = ViewOf(selectedText);
  switch (view) {
    // Each view places its labels from Llab 1 on and leaves LabelIndex at its last one. The views are
    // joined here as they are built; until then a view places nothing and LabelIndex stays 0.
    case DashboardView::Snapshot:
      DisplayOpeningSnapshot(p, area);
      break;
    case DashboardView::Teams:
      DisplayOpeningTeams(p, area, selectedText);
      break;
    case DashboardView::Scoring:
      DisplayOpeningScoring(p, area);
      break;
    case DashboardView::Best:
      DisplayOpeningBest(p, area);
      break;
    case DashboardView::LeagueAnalysis:
      DisplayLeagueAnalysis(p, area);
      break;
    case DashboardView::FavoriteTeam:
      // The list row the paint selected, as the settings keep it.
      DisplaySnapShotFavoriteTeam(p, area, p.settings.QXsetup.FavoriteTeam);
      break;
  }

  const int shown = std::clamp(news.LabelIndex, 0, NewsLabels::kLabels);
  for (int i = 1; i <= shown; ++i) news.Llab[Ix(i)].Visible = true;
  return view;
}

bool LeaderPictureList_Click(Program& p, int listIndex) {
  if (p.dashboard.ViewListRestoring == 1) return false;
  p.settings.QXsetup.FavoriteTeam = static_cast<std::int16_t>(listIndex);
  ZQLOAD::SaveSetup(p);
  return true;
}

void StandingsScroll_Change(Program& p, int value) {
  p.league.LeagueRules.DashboardStandings = static_cast<std::uint8_t>(std::clamp(value, 1, 36));
  ZQLOAD::SaveRules(p);
}

}  // namespace ZQMAINMENU
