// A playoff game on the fixture league, auto-played through the real booking: the seventh game of a
// best-of-seven final at 3-3 is played at the home team's court on the date the playoff file holds, and
// its winner is the bracket's champion.
#include <gtest/gtest.h>

#include <functional>

#include "base/scripted_prompts.h"
#include "engine/flow/clock.h"
#include "engine/flow/game_tools.h"
#include "league/playoffs/bracket.h"
#include "league/playoffs/playoff_game.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "storage/schedule_file.h"
#include "support/fixture_league.h"

namespace {

class PlayoffGameTest : public fixture_league::FixtureLeagueTest {
 protected:
  // A best-of-seven final between teams 1 and 2, team 1 at home.
  PlayoffRecord& PairFinal() {
    static_cast<base::ScriptedPrompts&>(*p.prompts).defaultYes = true;
    p.session.flags.PlayoffMode = true;
    ZQLOAD::LoadPlayoffs(p);
    PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
    r.Seeds(1, 1) = 1;
    r.Seeds(1, 9) = 2;
    EXPECT_TRUE(ZqPlayoffs2011::PairingsCommand(p));
    EXPECT_EQ(r.HomeTeams(1, 15), 1);
    EXPECT_EQ(r.AwayTeams(1, 15), 2);
    r.SeriesLength[4] = 4;
    return r;
  }
  // The final at three games all, dated June 1 to 7 and saved.
  void AtThreeAll(PlayoffRecord& r) {
    r.HomeWins(1, 15) = 3;
    r.AwayWins(1, 15) = 3;
    for (int g = 1; g <= 7; ++g) {
      r.GameMonths(1, 15, g) = 10;
      r.GameDays(1, 15, g) = static_cast<std::uint8_t>(g);
    }
    ZQLOAD::SavePlayoffs(p);
  }
};

TEST_F(PlayoffGameTest, GameSevenAtThreeAllIsHostedByTheHomeTeamOnItsSavedDateAndDecidesTheBracket) {
  PlayoffRecord& r = PairFinal();
  AtThreeAll(r);
  // Days picked in the series panel and not saved: the reload before the game drops them.
  for (int g = 1; g <= 7; ++g) r.GameDays(1, 15, g) = static_cast<std::uint8_t>(20 + g);

  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true), ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], 1);  // the home team is side 2 in game 7
  EXPECT_EQ(p.session.game.SeriesGameNumber, 7);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 7);
  EXPECT_TRUE(r.HomeTeams(1, 0) == 1 || r.HomeTeams(1, 0) == 2);
  ZQLOAD::LoadScores(p);
  const ScheduleGameRecord& row = p.league.Results[static_cast<std::size_t>(p.league.ResultCount)];
  EXPECT_EQ(row.Month, 6);
  EXPECT_EQ(row.Day, 7);
  EXPECT_EQ(row.Playoff.str(), "Y");
  EXPECT_EQ(row.PlayoffMark.str(), " ");  // nothing of the series: clearing the playoffs keeps the row
  EXPECT_EQ(row.PlayoffSeriesNumber, 0);

  // The decided final answers without playing.
  EXPECT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, true), ZqPlayoffs2011::SeriesGameOutcome::Refused);
  EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().back(), "This series has been played!");
}

// Auto with computer games watched: a game that no screen started (none was shown, or the screen was
// closed at its Start button) is started again and waits at the opening tip for the Start button; it is
// not booked, and the next press offers the same game again.
TEST_F(PlayoffGameTest, AWatchedAutoGameThatNoScreenStartedWaitsAtItsStartUnbooked) {
  struct Case {
    const char* screen;
    std::function<void(Program&)> show;
  };
  const Case cases[] = {{"no screen", nullptr},
                        {"closed at its Start button", [](Program& q) { ZQGAMETOOLS::StartGame(q); }}};
  PlayoffRecord& r = PairFinal();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    AtThreeAll(r);
    p.settings.QXsetup.WatchComputerGames = 1;
    p.gameStart.ShowGameScreen = c.show;
    ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true),
              ZqPlayoffs2011::SeriesGameOutcome::Played);
    EXPECT_FALSE(p.session.game.GameOver);
    EXPECT_EQ(p.session.game.Situation, Situation::JumpBall1);
    EXPECT_EQ(p.session.screen.PauseCommand.Caption, "Start");
    ZQLOAD::LoadPlayoffs(p);
    EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 6);
  }
  // Unwatched, the next press plays game 7 through.
  p.settings.QXsetup.WatchComputerGames = 0;
  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, true), ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(p.session.game.SeriesGameNumber, 7);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 7);
}

// The game screen opens with the home team of the game as the current team (its bench grid shows that
// team's logo for a player without a photo).
TEST_F(PlayoffGameTest, TheGameScreenOpensWithTheHomeTeamAsTheCurrentTeam) {
  PlayoffRecord& r = PairFinal();
  AtThreeAll(r);
  p.league.LeagueRules.RosterLimit = 0;  // no side's actives are chosen before the game
  p.teamSlots.CurrentTeam = 3;
  p.settings.QXsetup.WatchComputerGames = 1;
  int current = 0;
  p.gameStart.ShowGameScreen = [&](Program& q) { current = q.teamSlots.CurrentTeam; };
  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true),
            ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(current, 1);  // the home team is side 2 in game 7
}

// "Play" with two computer coaches and computer games watched: a game whose screen was closed after its
// opening tip is started again, at the opening tip, and its screen shown once more.
TEST_F(PlayoffGameTest, AWatchedPlayedGameClosedAfterItsTipIsStartedAgain) {
  PlayoffRecord& r = PairFinal();
  AtThreeAll(r);
  p.settings.QXsetup.WatchComputerGames = 1;
  p.gameStart.ShowGamePreferences = [](Program& q) {
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
  };
  int shown = 0;
  p.gameStart.ShowGameScreen = [&shown](Program& q) {
    if (++shown > 1) return;
    ZQGAMETOOLS::StartGame(q);  // the screen starts the game; the user closes it after the tip
    q.session.flow.GameUnderway = true;
    q.session.game.Situation = Situation::Offense;
  };
  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/false),
            ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(p.session.game.Situation, Situation::JumpBall1);
  EXPECT_EQ(shown, 2);
}

// A series whose road team is past the league's 720 teams or not in use is refused as having one team:
// no game is played with a side that has no roster.
TEST_F(PlayoffGameTest, ASeriesWithARoadTeamPastTheLeagueOrNotInUseIsRefused) {
  PlayoffRecord& r = PairFinal();
  ASSERT_EQ(p.league.Teams.at(700).InUse, 0);
  ZQLOAD::LoadScores(p);
  const int results = p.league.ResultCount;
  for (int road : {721, 700}) {
    SCOPED_TRACE(road);
    AtThreeAll(r);
    r.AwayTeams(1, 15) = static_cast<std::int16_t>(road);
    ZQLOAD::SavePlayoffs(p);
    EXPECT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true),
              ZqPlayoffs2011::SeriesGameOutcome::Refused);
    EXPECT_EQ(static_cast<base::ScriptedPrompts&>(*p.prompts).Messages().back(),
              "Only one team is listed for this game!");
    ZQLOAD::LoadPlayoffs(p);
    EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 6);
    ZQLOAD::LoadScores(p);
    EXPECT_EQ(p.league.ResultCount, results);
  }
}

// "Play" with two computer coaches, unwatched: the game is played fast inside its start and booked
// there; a further end-of-game pass books nothing more.
TEST_F(PlayoffGameTest, AFastGameBookedAtItsStartIsNotBookedAgainByAFurtherEndOfGamePass) {
  PlayoffRecord& r = PairFinal();
  AtThreeAll(r);
  ZQLOAD::LoadScores(p);
  const int results = p.league.ResultCount;
  p.gameStart.ShowGamePreferences = [](Program& q) {  // the set-up window's OK for two computer coaches
    q.session.game.Controllers = {Controller::Computer, Controller::Computer};
    q.session.game.FastMode = 1;
  };
  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/false),
            ZqPlayoffs2011::SeriesGameOutcome::Played);
  ASSERT_TRUE(p.session.game.GameOver);
  ZQclock::EndOfGame(p);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 7);
  ZQLOAD::LoadScores(p);
  EXPECT_EQ(p.league.ResultCount, results + 1);
}

}  // namespace
