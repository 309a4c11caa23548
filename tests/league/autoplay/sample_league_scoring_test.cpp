// The first four weeks of the shipped sample league, auto-played from the calendar: every game of them
// is played, and the games score, shoot and shoot threes as the players' own seasons say for the minutes
// they played. Their points, field-goal and three-point rates are printed beside those of the players'
// seasons and of the league's era. (A single week strays by more than the rates' bounds under some
// orders of draws: its 59 games are too few.)
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "league/autoplay/autoplay_activation.h"
#include "league/autoplay/autoplay_league.h"
#include "league/autoplay/autoplay_run.h"
#include "league/autoplay/autoplay_selection.h"
#include "program/league_limits.h"
#include "program/program.h"
#include "program/team_slot.h"
#include "shell/startup.h"
#include "storage/era_lookup.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "storage/team_file.h"
#include "support/build_folders.h"
#include "support/fixture_league_files.h"
#include "support/sample_league.h"
#include "support/temp_folder.h"

namespace {

// Per team game: points, field-goal attempts and makes, three-point attempts and makes, free-throw
// attempts.
struct Rates {
  double points = 0, fga = 0, fgm = 0, threesAttempted = 0, threesMade = 0, fta = 0;

  void Add(double scale, int fieldGoalsAttempted, int fieldGoalsMade, int threes, int threesMadeIn,
           int freeThrowsAttempted, int freeThrowsMade) {
    points += scale * (2.0 * fieldGoalsMade + threesMadeIn + freeThrowsMade);
    fga += scale * fieldGoalsAttempted;
    fgm += scale * fieldGoalsMade;
    threesAttempted += scale * threes;
    threesMade += scale * threesMadeIn;
    fta += scale * freeThrowsAttempted;
  }
  Rates PerGame(double games) const {
    return {points / games,          fga / games,        fgm / games,
            threesAttempted / games, threesMade / games, fta / games};
  }
  void Print(const char* label) const {
    std::printf("  %-24s %6.1f %6.1f  %.3f %6.1f  %.3f %6.1f\n", label, points, fga, fgm / fga,
                threesAttempted, threesMade / threesAttempted, fta);
  }
};

TEST(SampleLeagueScoringTest, FourWeeksScoreAsThePlayersSeasonsSayBesideTheirEra) {
  testsupport::TempFolder home;
  Program p;
  p.prompts = std::make_unique<base::ScriptedPrompts>();
  ZQMAINMENU::StartUp(p, {home.path(), testsupport::DataDir(), 11, ""});
  ASSERT_TRUE(testsupport::InstallSampleLeague(p));
  std::vector<std::string> windowCalls;
  p.autoplay.Window = std::make_unique<autoplay_league::RecordingWindow>(windowCalls);
  p.settings.QXsetup.WatchComputerGames = 0;

  // The season's first four weeks, 30 October to 26 November, from the calendar.
  ZQAUTOPLAY::Form_Activate(p);
  ZQAUTOPLAY::UpdateAutoplayCalendarDates(p, {}, 11, 26);
  ZQAUTOPLAY::PlayDayCommand_Click(p, static_cast<int>(ZQAUTOPLAY::PlayRange::Through));
  const int marked = p.autoplay.RunGamesMarked;
  ASSERT_GE(marked, 200);
  while (ZQAUTOPLAY::Timer1_Timer(p)) {
  }
  ZQLOAD::LoadScores(p);
  ASSERT_EQ(p.league.ResultCount, marked);

  // The weeks as the teams' game totals count them, and as each player's own season gives them for the
  // minutes he played in them.
  ZQLOAD::LoadAllTeams(p);
  Rates week, seasons;
  int teamGames = 0;
  for (int t = 1; t <= kLeagueTeams; ++t) {
    const TeamRecord& team = p.league.Teams.at(static_cast<std::size_t>(t));
    if (team.InUse != 1) continue;
    teamGames += team.Wins + team.Losses;
    const TeamStatLine& own = team.SeasonTotals.get(1);
    week.Add(1, own.FieldGoalsAttempted, own.FieldGoalsMade, own.ThreesAttempted, own.ThreesMade,
             own.FreeThrowsAttempted, own.FreeThrowsMade);
    fixture_league::LoadIntoSlot(p, t, TeamSlot{1});
    for (int place = 1; place <= 30; ++place) {
      const PlayerRecord& r = p.teamSlots.Player(TeamSlot{1}, place);
      const StatLine real = r.Stats.get(kRealSet);
      if (r.PlayerId == 0 || real.Minutes <= 0) continue;
      const double share = static_cast<double>(r.Stats.get(kReplaySet).Minutes) / real.Minutes;
      seasons.Add(share, real.FieldGoalsAttempted, real.FieldGoalsMade, real.ThreesAttempted, real.ThreesMade,
                  real.FreeThrowsAttempted, real.FreeThrowsMade);
    }
  }
  ASSERT_EQ(teamGames, 2 * marked);
  week = week.PerGame(teamGames);
  seasons = seasons.PerGame(teamGames);
  const ZQLOAD::EraFigures e = ZQLOAD::EraRow(p, ZQLOAD::EraTable::Pro, p.league.SeasonYear);
  const Rates era{2.0 * e.FGM + e.ThreePM + e.FTM, e.FGA, e.FGM, e.ThreePA, e.ThreePM, e.FTA};

  std::printf("  per team game, %d games      points    FGA    FG%%    3PA    3P%%    FTA\n", marked);
  week.Print("the four weeks");
  seasons.Print("the players' seasons");
  era.Print(("the era of " + std::to_string(p.league.SeasonYear)).c_str());

  EXPECT_NEAR(week.points / seasons.points, 1, 0.04);
  EXPECT_NEAR(week.fgm / week.fga, seasons.fgm / seasons.fga, 0.015);
  EXPECT_NEAR(week.threesMade / week.threesAttempted, seasons.threesMade / seasons.threesAttempted, 0.02);
  EXPECT_NEAR(week.threesAttempted / seasons.threesAttempted, 1, 0.06);
}

}  // namespace
