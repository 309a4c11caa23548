// The sample league the program ships: installed from its season package as a first start installs it,
// every team loads with its values in range, a depth chart and its active players within the roster
// limit, the schedule holds a whole season, and a scheduled game plays and is booked; every team is told
// apart by its abbreviation and every division has a name.
#include "support/sample_league.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "base/numtext.h"
#include "base/paths.h"
#include "engine/coach/general_manager.h"
#include "engine/flow/game_tools.h"
#include "exchange/folders/folders_fixture.h"
#include "exchange/folders/season_install.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "postgame/box_tools.h"
#include "postgame/results_update.h"
#include "program/league_limits.h"
#include "storage/era_file.h"
#include "storage/records/box_record.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/fixture_league_files.h"
#include "teams/team_loader.h"

namespace {

class SampleLeagueTest : public folders_test::FoldersTest {};

TEST_F(SampleLeagueTest, InstallsAndPlaysASeasonGame) {
  const std::vector<std::string> offered =
      ZQINSTALLFORM::ListPackagesIn({p.folders.ProgramFolder, p.folders.SeasonsFolder});
  ASSERT_EQ(offered.size(), 1u);
  const std::string name = std::filesystem::path(offered[0]).filename().string();
  EXPECT_EQ(name, "ZQSampleLeague.zip");
  EXPECT_LT(base::FileLength(offered[0]), ZQINSTALLFORM::kCopiedPackageLimit);

  const ZQINSTALLFORM::InstallResult installed =
      ZQINSTALLFORM::InstallSeason(p, offered[0], ZQINSTALLFORM::ProposedFolderName(name));
  ASSERT_TRUE(installed.installed);
  EXPECT_EQ(p.folders.LeagueFolder, installed.leagueFolder);
  EXPECT_EQ(prompts->Messages().back(), "Installation Complete!");

  // Rules of a modern pro season.
  const RulesRecord& rules = p.league.LeagueRules;
  EXPECT_EQ(rules.LeagueName.trimmed(), "Sample League");
  EXPECT_EQ(rules.PeriodsPerGame, 4);
  EXPECT_EQ(rules.MinutesPerPeriod, 12);
  EXPECT_EQ(rules.ThreePointShot, 1);
  EXPECT_EQ(rules.ShotClockSeconds, 24);
  EXPECT_EQ(rules.DisqualificationLevel, 6);
  EXPECT_EQ(rules.TeamFoulLimits[1], 4);

  // Thirty teams in six divisions, each with its fictional players in range.
  ZQLOAD::LoadEraTable(p);
  ZQLOAD::LoadAllTeams(p);
  std::map<int, int> divisions;
  int teams = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    ++teams;
    ++divisions[(t - 1) / 12];  // a division holds twelve team slots
    fixture_league::LoadIntoSlot(p, t, TeamSlot{1});
    // Within the league's roster limit: a user coaching the team is not asked to allow more.
    p.teamSlots.SlotIndex = TeamSlot{1};
    ZqGeneralManager::CountRosterAndPayroll(p);
    EXPECT_LE(p.session.lineups.ActivePlayerCount[TeamSlot{1}], rules.RosterLimit) << t;
    EXPECT_GE(p.session.lineups.ActivePlayerCount[TeamSlot{1}], 5) << t;
    // A depth chart: a starter and a substitute at every position.
    std::set<std::pair<int, int>> ranks;  // (position, rank)
    int players = 0;
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
      if (r.PlayerId == 0) continue;
      for (int position = 1; position <= 5; ++position) ranks.insert({position, r.DepthRank[position]});
      ++players;
      EXPECT_EQ(+r.TeamNumber, t);
      EXPECT_GE(r.PrimaryPosition, 1);
      EXPECT_LE(r.PrimaryPosition, 5);
      EXPECT_LE(r.OffenseRating, 100);
      for (const std::uint8_t rating : {r.InsideRating, r.OutsideRating, r.DriveRating, r.ThreeRating,
                                        r.DunkRating, r.DurabilityRating, r.SportsmanshipRating}) {
        EXPECT_LE(rating, 10) << t << "/" << place;
      }
      EXPECT_GE(+r.Salary, 300);
      EXPECT_GT(r.Stats.get(kRealSet).Games, 0);
    }
    EXPECT_EQ(players, 15) << t;
    for (int position = 1; position <= 5; ++position) {
      EXPECT_TRUE(ranks.contains({position, 6})) << t << " has no starter at " << position;
      EXPECT_TRUE(ranks.contains({position, 5})) << t << " has no substitute at " << position;
    }
  }
  EXPECT_EQ(teams, 30);
  EXPECT_EQ(divisions.size(), 6u);
  for (const auto& [division, count] : divisions) EXPECT_EQ(count, 5) << division;

  // A whole season: 82 games a team.
  ZQLOAD::LoadSchedule(p);
  ASSERT_EQ(p.league.ScheduleCount, 1230);

  // The first scheduled game plays to its end and is booked.
  ZQGAMETOOLS::NewGameSession(p);
  fixture_league::PlayScheduledComputerGame(p, 1);
  EXPECT_TRUE(p.session.game.PostGameDone);
  EXPECT_NE(p.session.game.Score[Side::Visitor], p.session.game.Score[Side::Home]);
  ZQLOAD::LoadAllTeams(p);
  const ScheduleGameRecord& first = p.league.Schedule[1];
  const TeamRecord& visitor = p.league.Teams.at(static_cast<std::size_t>(first.Teams[1]));
  EXPECT_EQ(visitor.Wins + visitor.Losses, 1);
}

// Team vs Team, the injury and salary reports and the leader boards name teams by their abbreviations.
TEST_F(SampleLeagueTest, EveryTeamHasItsOwnAbbreviation) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQLOAD::LoadAllTeams(p);
  std::map<std::string, std::vector<std::string>> teamsBy;  // upper-case abbreviation -> team names
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    const std::string abbreviation = team.Abbreviation.trimmed();
    EXPECT_FALSE(abbreviation.empty()) << team.City.trimmed();
    teamsBy[numtext::UCase(abbreviation)].push_back(team.City.trimmed());
    // The team's players carry it as their original team.
    fixture_league::LoadIntoSlot(p, t, TeamSlot{1});
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(Side::Visitor, place);
      if (r.PlayerId == 0) continue;
      EXPECT_EQ(r.OriginalTeam.trimmed(), abbreviation) << team.City.trimmed();
    }
  }
  EXPECT_EQ(teamsBy.size(), 30u);
  for (const auto& [abbreviation, names] : teamsBy)
    EXPECT_EQ(names.size(), 1u) << abbreviation << " names " << names.front() << " and " << names.back();
}

// The dashboard, Organize Teams and the leader boards' "Division:" list show the divisions by their names.
TEST_F(SampleLeagueTest, EveryDivisionHasItsOwnName) {
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  ZQLOAD::LoadAllTeams(p);
  std::set<int> divisions;
  for (int t = 1; t <= kLeagueTeams; ++t)
    if (p.league.Teams.at(static_cast<std::size_t>(t)).InUse == 1)
      divisions.insert(p.league.TeamDivision[static_cast<std::size_t>(t)]);
  ASSERT_EQ(divisions.size(), 6u);
  std::set<std::string> names;
  for (const int d : divisions) {
    const std::string name = p.league.LeagueRules.DivisionNames[d].trimmed();
    EXPECT_FALSE(name.empty()) << "division " << d;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), divisions.size());
}

// A new season's package, its results empty, installed over the folder of a season already played: the
// old season's box files stay, as every file the package lacks does, and the first day of the new season,
// played from the auto-play window, books each of its games, their boxes written over the old season's.
TEST_F(SampleLeagueTest, ANewSeasonInstalledOverAPlayedSeasonBooksItsGamesOverTheOldSeasonsBoxFiles) {
  const std::vector<std::string> offered =
      ZQINSTALLFORM::ListPackagesIn({p.folders.ProgramFolder, p.folders.SeasonsFolder});
  ASSERT_EQ(offered.size(), 1u);
  const std::string package = offered[0];
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  const std::string folder = p.folders.LeagueFolder;
  const auto boxPath = [&](int n) { return base::JoinPath(folder, ZQGAMEDONEMODULE::BoxFileNameFor(n)); };
  // The old season: the first day's second and third games, in BOX1.BOX and BOX2.BOX.
  ZQLOAD::LoadSchedule(p);
  ZQGAMETOOLS::NewGameSession(p);
  for (int g = 2; g <= 3; ++g) {
    fixture_league::PlayScheduledComputerGame(p, g);
    ASSERT_TRUE(p.session.game.PostGameDone) << g;
  }
  const std::string oldBox = ReadFile(boxPath(2));
  ASSERT_FALSE(oldBox.empty());

  prompts->shown.clear();
  prompts->yesNo = {true};
  ASSERT_TRUE(ZQINSTALLFORM::InstallSeason(p, package, base::LastComponent(folder)).installed);
  EXPECT_EQ(prompts->shown.front().text, "Directory already exists, overwrite?");
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"Installation Complete!"});
  ASSERT_EQ(base::FileLength(base::JoinPath(folder, kResultsFileName)), 0u);
  EXPECT_EQ(ReadFile(boxPath(2)), oldBox);

  prompts->shown.clear();
  std::vector<std::string> windowCalls;
  p.autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(windowCalls);
  p.settings.QXsetup.WatchComputerGames = 0;
  const ZQAUTOPLAY::ActivationView view = ZQAUTOPLAY::Form_Activate(p);
  ZQAUTOPLAY::PlayDayCommand_Click(p, static_cast<int>(ZQAUTOPLAY::PlayRange::Day));
  while (ZQAUTOPLAY::Timer1_Timer(p)) {
  }
  p.autoplay.Window.reset();
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"All requested games have been played."});
  ZQLOAD::LoadScores(p);
  int played = 0;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    if (e.Month != view.Month || e.Day != view.Day) continue;
    SCOPED_TRACE(g);
    ++played;
    ASSERT_EQ(e.Status.str(), "P");
    const std::string name = e.BoxFile.trimmed();
    BoxScoreRecord box{};
    ASSERT_TRUE(ZQBOXTOOLS::ReadBoxRecord(p, name, box)) << name;
    EXPECT_EQ(box.GameNumber, g);
    EXPECT_EQ(box.TeamNumbers[1], e.Teams[1]);
    EXPECT_EQ(box.TeamNumbers[2], e.Teams[2]);
  }
  ASSERT_GE(played, 3);
  EXPECT_EQ(p.league.ResultCount, played);
  EXPECT_NE(ReadFile(boxPath(2)), oldBox);
}

}  // namespace
