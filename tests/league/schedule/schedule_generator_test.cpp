#include "league/schedule/schedule_generator.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/numtext.h"
#include "base/record_file.h"
#include "league/schedule/generator_calendar.h"
#include "league/schedule/schedule_league.h"
#include "support/draws.h"
#include "support/record_bytes.h"

namespace {

using namespace ZQCOMPUTERSCHEDULE;

class GeneratorTest : public schedule_league::ScheduleLeagueTest {
 protected:
  GeneratorRun generate(int games, int divisional, GeneratorStart start = {}) {
    p.scheduleGenerator.GamesPerTeam = static_cast<std::int16_t>(games);
    p.scheduleGenerator.DivisionalGames = static_cast<std::int16_t>(divisional);
    return COMPUTERGENERATESCHEDULE(p, start);
  }
  const ScheduleGameRecord& game(int g) const { return p.league.Schedule.at(static_cast<std::size_t>(g)); }
};

TEST_F(GeneratorTest, TwoTeamsOfOneDivisionPlayFiveAtEachHome) {
  useTeams({1, 2});
  const GeneratorRun run = generate(10, 0);

  EXPECT_EQ(run.Outcome, GeneratorOutcome::Completed);
  EXPECT_EQ(run.Caption, "");
  ASSERT_EQ(prompts().Messages(), std::vector<std::string>{"Schedule complete!\rUnbalanced League."});
  EXPECT_EQ(prompts().shown.back().title, "Schedule complete!\rUnbalanced League.");
  // Saved and read back: ten games, five at each home, all unplayed between two computer sides.
  EXPECT_EQ(gamesInFile(), 10u);
  ASSERT_EQ(p.league.ScheduleCount, 10);
  EXPECT_EQ(tally()[1].home, 5);
  EXPECT_EQ(tally()[2].home, 5);
  for (int g = 1; g <= 10; ++g) {
    EXPECT_EQ(game(g).Status.str(), "U");
    EXPECT_EQ(game(g).Coaches[1].str() + game(g).Coaches[2].str(), "CC");
    EXPECT_EQ(game(g).SeasonYear, 2016);
  }
}

// Every draw scripted: the fill games alternate homes from round 1 on; the first team exchange swaps
// teams 1 and 2, the first round exchange rounds 1 and 2, and every other exchange leaves all as it is.
TEST_F(GeneratorTest, TeamAndRoundExchangesFollowTheDraws) {
  useTeams({1, 2});
  for (int i = 0; i < 10; ++i) testing_draws::Script(p, {{5, 9}});  // the opponent draws
  testing_draws::Script(p, {{1, 720}, {2, 720}});
  for (int i = 0; i < 999; ++i) testing_draws::Script(p, {{720, 720}, {720, 720}});
  testing_draws::Script(p, {{1, 9}, {2, 9}});
  for (int i = 0; i < 9999; ++i) testing_draws::Script(p, {{9, 9}, {9, 9}});

  generate(10, 0, {0, 0});  // from September 1, a round every 3 days

  ASSERT_EQ(p.league.ScheduleCount, 10);
  struct Expected {
    int month, day, visitor, home;
  };
  // Round k was placed with team 1 at home when k is odd; after the exchanges game 1 is round 2.
  const Expected expected[] = {{9, 4, 1, 2}, {9, 1, 2, 1}, {9, 7, 1, 2}, {9, 10, 2, 1}, {9, 28, 2, 1}};
  const int games[] = {1, 2, 3, 4, 10};
  for (int i = 0; i < 5; ++i) {
    const ScheduleGameRecord& g = game(games[i]);
    EXPECT_EQ(g.Month, expected[i].month) << "game " << games[i];
    EXPECT_EQ(g.Day, expected[i].day) << "game " << games[i];
    EXPECT_EQ(g.Teams[1], expected[i].visitor) << "game " << games[i];
    EXPECT_EQ(g.Teams[2], expected[i].home) << "game " << games[i];
  }
}

TEST_F(GeneratorTest, RefusedInputsChangeNothing) {
  struct Case {
    int teams, games, divisional;
    std::string message;
  };
  const std::string games = "Schedules must be an even number of games between 10 and 98.";
  const std::string divisional = "Divisional games must be zero or an even number between 2 and 20 games.";
  const Case cases[] = {
      {1, 82, 2, "A minimum of two teams is required to create a schedule!"},
      {4, 12, 3, divisional},
      {4, 100, 2, games},
      {4, 9, 2, games},
      {4, 8, 2, games},
      {4, 82, 22, divisional},
      {4, 82, -2, divisional},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message + " " + std::to_string(c.games) + "/" + std::to_string(c.divisional));
    for (int t = 1; t <= 4; ++t) p.league.Teams.at(static_cast<std::size_t>(t)).InUse = t <= c.teams ? 1 : 0;
    p.league.ScheduleCount = 1;
    p.league.Schedule[1].Day = 17;
    p.league.DivisionTeamCount[1] = 99;
    prompts().shown.clear();

    EXPECT_EQ(generate(c.games, c.divisional).Outcome, GeneratorOutcome::Rejected);
    ASSERT_EQ(prompts().Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts().shown.back().title, c.message);
    EXPECT_EQ(p.league.ScheduleCount, 1);
    EXPECT_EQ(p.league.Schedule[1].Day, 17);
    EXPECT_EQ(p.league.DivisionTeamCount[1], 99);
    EXPECT_EQ(base::FileLength(schedulePath()), 0u);
  }
}

TEST_F(GeneratorTest, DivisionGamesEachTakeTheEmptiestFreeRound) {
  useTeams({1, 2, 13, 14});
  p.scheduleGenerator.GamesPerTeam = 10;
  p.scheduleGenerator.DivisionalGames = 2;
  const Pairing pairing = PairTeams(p);

  ASSERT_GE(pairing.Games.size(), 4u);
  const PlacedGame expected[] = {{1, 1, 2}, {2, 2, 1}, {3, 13, 14}, {4, 14, 13}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(pairing.Games[static_cast<std::size_t>(i)].Round, expected[i].Round);
    EXPECT_EQ(pairing.Games[static_cast<std::size_t>(i)].Home, expected[i].Home);
    EXPECT_EQ(pairing.Games[static_cast<std::size_t>(i)].Away, expected[i].Away);
  }
  EXPECT_EQ(pairing.UnbalancedAllowance, 0);
}

TEST_F(GeneratorTest, DivisionsOfDifferentSizesOrOnlyOneAreUnbalanced) {
  struct Case {
    std::vector<int> teams;
    int unbalanced;
  };
  const Case cases[] = {{{1, 2, 13, 14}, 0}, {{1, 2, 13, 14, 15}, 2}, {{1, 2, 3}, 2}, {{1, 13, 25, 433}, 2}};
  for (const Case& c : cases) {
    for (int t = 1; t <= kLeagueTeams; ++t) p.league.Teams.at(static_cast<std::size_t>(t)).InUse = 0;
    useTeams(c.teams);
    p.scheduleGenerator.GamesPerTeam = 10;
    p.scheduleGenerator.DivisionalGames = 0;
    EXPECT_EQ(PairTeams(p).UnbalancedAllowance, c.unbalanced) << c.teams.size() << " teams";
  }
}

TEST_F(GeneratorTest, QuietRunLeavesTheGamesInTheTableOnly) {
  useTeams({1, 2, 3, 13, 14, 15});
  const record_bytes::Bytes before(400, 7);
  record_bytes::WriteFileBytes(schedulePath(), before);
  p.fiction.NewLeagueBatch = true;

  const GeneratorRun run = generate(82, 2, {1, 29});

  EXPECT_EQ(run.Outcome, GeneratorOutcome::Quiet);
  EXPECT_EQ(run.Caption.rfind("Please Wait...", 0), 0u);  // one more dot per pass
  EXPECT_TRUE(prompts().shown.empty());
  EXPECT_EQ(record_bytes::ReadFileBytes(schedulePath()), before);
  EXPECT_EQ(p.league.ScheduleCount, 6 * 82 / 2);
  EXPECT_EQ(game(p.league.ScheduleCount + 1).Teams[2], 0);
}

// A save that fails at the copy SKED (a folder in the way) after the schedule file was written puts the
// schedule file back as it was; the user is told, and the closing message follows.
TEST_F(GeneratorTest, AFailedSaveLeavesTheScheduleFileAsItWas) {
  useTeams({1, 2});
  const record_bytes::Bytes before(400, 7);
  record_bytes::WriteFileBytes(schedulePath(), before);
  const std::string copy = base::JoinPath(p.folders.LeagueFolder, "SKED");
  std::filesystem::remove(copy);
  std::filesystem::create_directory(copy);

  const GeneratorRun run = generate(10, 0);

  EXPECT_EQ(run.Outcome, GeneratorOutcome::Completed);
  const std::vector<std::string> messages = prompts().Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].rfind("The schedule could not be saved: ", 0), 0u) << messages[0];
  EXPECT_EQ(messages[1], "Schedule complete!\rUnbalanced League.");
  EXPECT_EQ(record_bytes::ReadFileBytes(schedulePath()), before);
  EXPECT_TRUE(std::filesystem::is_directory(copy));
}

// The shape of the league a new user is offered: 30 teams in six divisions of five.
TEST_F(GeneratorTest, ThirtyTeamsInSixDivisionsPlayEightyTwoGamesEach) {
  std::vector<int> teams;
  for (int d = 1; d <= 6; ++d)
    for (int t : division(d, 5)) teams.push_back(t);
  useTeams(teams);

  generate(82, 2);

  EXPECT_EQ(prompts().Messages(), std::vector<std::string>{"Schedule complete!"});
  EXPECT_EQ(p.league.ScheduleCount, 1230);
  const auto counts = tally();
  for (int t : teams) {
    EXPECT_EQ(counts.at(t).home, 41) << "team " << t;
    EXPECT_EQ(counts.at(t).away, 41) << "team " << t;
  }
  // No team plays twice on one day.
  std::map<std::pair<int, int>, std::set<int>> playing;
  for (int g = 1; g <= p.league.ScheduleCount; ++g) {
    auto& day = playing[{game(g).Month, game(g).Day}];
    EXPECT_TRUE(day.insert(game(g).Teams[1]).second);
    EXPECT_TRUE(day.insert(game(g).Teams[2]).second);
  }
}

// Two divisions of four with many division games leave rounds in which only one division plays: a fill
// game finds no common free round within G + S + U for some draws and is dropped, which the message
// counts; the division games are all placed.
TEST_F(GeneratorTest, TwoDivisionsOfFourDropTheFillGamesThatFindNoRoundInTheirWindow) {
  std::vector<int> teams = division(1, 4);
  for (int t : division(2, 4)) teams.push_back(t);
  useTeams(teams);
  int short_ = 0;
  for (std::uint32_t seed = 1; seed <= 8; ++seed) {
    p.rng.seed(seed);
    prompts().shown.clear();

    generate(40, 6);

    ASSERT_EQ(prompts().shown.size(), 1u);
    const int missing = 160 - p.league.ScheduleCount;
    ASSERT_GE(missing, 0);
    const std::string heading = missing == 0 ? prompts().shown[0].text : prompts().shown[0].title;
    const std::string want =
        missing == 0 ? "Schedule complete!" : "Schedule Missing" + numtext::Str(missing) + " Games!";
    EXPECT_EQ(heading.rfind(want, 0), 0u) << "seed " << seed << ": " << heading;
    short_ += missing > 0;
    std::map<std::pair<int, int>, int> atHome;  // (home, visitor)
    for (int g = 1; g <= p.league.ScheduleCount; ++g) atHome[{game(g).Teams[2], game(g).Teams[1]}] += 1;
    for (int t : teams) {
      for (int u : teams) {
        if (u == t || (t - 1) / 12 != (u - 1) / 12) continue;  // division rivals only
        EXPECT_EQ(atHome[std::make_pair(t, u)] + atHome[std::make_pair(u, t)], 6) << t << " and " << u;
      }
    }
  }
  EXPECT_GT(short_, 0);
}

// Eighty-two games with six against each rival do not fit two divisions of four into the season's
// rounds: the message, its own title, tells the games missing and nothing more.
TEST_F(GeneratorTest, GamesThatCouldNotBePlacedAreToldAsTheirCount) {
  std::vector<int> teams = division(1, 4);
  for (int t : division(2, 4)) teams.push_back(t);
  useTeams(teams);
  p.rng.seed(5);

  generate(82, 6);

  ASSERT_EQ(prompts().shown.size(), 1u);
  const int missing = 8 * 41 - p.league.ScheduleCount;
  ASSERT_GT(missing, 0);
  const std::string text = prompts().shown[0].text;
  EXPECT_EQ(text.rfind("Schedule Missing" + numtext::Str(missing) + " Games!", 0), 0u) << text;
  EXPECT_EQ(text.find("Not Placed"), std::string::npos) << text;
  EXPECT_EQ(prompts().shown[0].title, text);
}

TEST(GeneratorWindowBoxes, ReadTheLeadingNumberRoundedHalfToEven) {
  struct Case {
    std::string text;
    int value;
  };
  const Case cases[] = {{"82", 82}, {"82 games", 82}, {"  40", 40}, {"", 0},          {"abc", 0},
                        {"4.5", 4}, {"5.5", 6},       {"-2", -2},   {"99999", 32767}, {"-99999", -32768}};
  for (const Case& c : cases) EXPECT_EQ(BoxNumber(c.text), c.value) << c.text;
}

TEST_F(GeneratorTest, GenerateAsksFirstAndCancelSavesTheTable) {
  useTeams({1, 2});
  p.scheduleGenerator.GamesPerTeam = 20;
  prompts().yesNo = {false};
  EXPECT_FALSE(GenerateClicked(p, "10", "0", {}).has_value());
  EXPECT_EQ(prompts().shown.at(0).text, "Overwrite Existing Schedule?");
  EXPECT_EQ(prompts().shown.at(0).title, "Overwrite Existing Schedule?");
  EXPECT_EQ(prompts().shown.at(0).kind, "yesnostop");
  EXPECT_EQ(p.scheduleGenerator.GamesPerTeam, 20);
  EXPECT_EQ(p.league.ScheduleCount, 0);

  prompts().yesNo = {true};
  EXPECT_EQ(GenerateClicked(p, "", "0", {})->Outcome, GeneratorOutcome::Rejected);
  EXPECT_EQ(prompts().Messages().back(), "Schedules must be an even number of games between 10 and 98.");

  prompts().yesNo = {true};
  EXPECT_EQ(GenerateClicked(p, "10 games", " 0", {})->Outcome, GeneratorOutcome::Completed);
  EXPECT_EQ(p.league.ScheduleCount, 10);

  // Cancel writes the table as it stands.
  p.league.ScheduleCount = 4;
  CancelClicked(p);
  EXPECT_EQ(gamesInFile(), 4u);
}

TEST(GeneratorCalendar, RoundsFollowEachOtherByTwoOrThreeDays) {
  struct Case {
    GeneratorStart start;
    int games, round, month, day;
  };
  const Case cases[] = {
      {{0, 0}, 82, 1, 9, 1},     // September 1
      {{0, 0}, 82, 2, 9, 3},     //
      {{0, 0}, 82, 16, 10, 1},   // September has 30 days
      {{0, 0}, 82, 92, 3, 2},    // the last round, 182 days after the start
      {{5, 29}, 82, 1, 2, 28},   // February 30 is February 28
      {{1, 30}, 82, 1, 10, 31},  // October 31
      {{3, 30}, 82, 1, 12, 31},  //
      {{11, 30}, 40, 2, 9, 3},   // August 31, fewer than 50 games: every 3 days
      {{3, 29}, 82, 2, 1, 1},    // December 30, then January 1
      {{4, 9}, 82, 1, 1, 10},    // January 10
  };
  for (const Case& c : cases) {
    const std::vector<RoundDate> rounds = RoundCalendar(c.start, c.games);
    ASSERT_EQ(rounds.size(), static_cast<std::size_t>(c.games + 11));
    EXPECT_EQ(rounds[static_cast<std::size_t>(c.round)].Month, c.month)
        << c.start.MonthPosition << "/" << c.round;
    EXPECT_EQ(rounds[static_cast<std::size_t>(c.round)].Day, c.day)
        << c.start.MonthPosition << "/" << c.round;
  }
}

TEST(GeneratorMessage, ReportsMissingGamesAddedDivisionGamesAndImbalance) {
  struct Case {
    int teams, placed, extra, divisions, unbalanced;
    std::string text;
  };
  const Case cases[] = {
      {6, 48, 0, 2, 0, "Schedule complete!"},
      {6, 50, 0, 2, 0, "Schedule complete!"},  // more than enough
      {6, 42, 0, 2, 0, "Schedule Missing 6 Games!"},
      {6, 48, 1, 2, 2,
       "Schedule complete!\rAdditional divisional games were added to the schedule.\rUnbalanced League."},
      {6, 42, 1, 1, 2, "Schedule Missing 6 Games!\rUnbalanced League."},
  };
  for (const Case& c : cases) {
    Pairing pairing;
    pairing.TeamCount = c.teams;
    pairing.Games.resize(static_cast<std::size_t>(c.placed));
    pairing.ExtraPairingNeeded = c.extra;
    pairing.ActiveDivisions = c.divisions;
    pairing.UnbalancedAllowance = c.unbalanced;
    EXPECT_EQ(ClosingMessage(pairing, 16), c.text);
  }
}

}  // namespace
