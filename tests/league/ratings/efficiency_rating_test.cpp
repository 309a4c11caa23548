#include "league/ratings/efficiency_rating.h"

#include <gtest/gtest.h>

#include <cmath>

#include "rating_fixture.h"

namespace {

using zqratings::CalculatePlayerPer;
using zqratings::RatingSource;

// Per-game team figures of an average team, all whole numbers.
struct Line {
  int fga = 85, fgm = 40, threes = 4, fta = 28, ftm = 21, reb = 43, oreb = 12, ast = 24, stl = 8, blk = 5,
      to = 15, pf = 24;
};

class EfficiencyTest : public RatingTest {
 protected:
  EfficiencyTest() {
    const Line l;
    for (int year : {1946, 2012, kYear}) {
      EraYearRecord& e = p.era.EraPro(year);
      e.FGA = l.fga, e.FGM = l.fgm, e.ThreePM = l.threes, e.FTA = l.fta, e.FTM = l.ftm, e.Reb = l.reb;
      e.OffReb = l.oreb, e.Ast = l.ast, e.Stl = l.stl, e.Blk = l.blk, e.TO = l.to, e.PF = l.pf;
      e.GamesPerTeam = 82;
    }
    player().TeamNumber = kTeam;
    // Five games of 48 minutes with an average team's figures a game: one fifth of a team each game.
    for (int set : {kRealSet, kReplaySet}) {
      StatLine& s = player().Stats[set];
      s.Games = 5, s.Minutes = 240;
      s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fga),
      s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm);
      s.ThreesMade = static_cast<std::int16_t>(l.threes),
      s.FreeThrowsAttempted = static_cast<std::int16_t>(l.fta);
      s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm), s.Rebounds = static_cast<std::int16_t>(l.reb);
      s.OffensiveRebounds = static_cast<std::int16_t>(l.oreb), s.Assists = static_cast<std::int16_t>(l.ast);
      s.Steals = static_cast<std::int16_t>(l.stl), s.BlockedShots = static_cast<std::int16_t>(l.blk);
      s.Turnovers = static_cast<std::int16_t>(l.to), s.PersonalFouls = static_cast<std::int16_t>(l.pf);
    }
    RealTeamCopy(82);
  }

  // His copy of his real team's totals: an average team and its opponents over `games` era games.
  void RealTeamCopy(double games) {
    const Line l;
    const int values[] = {l.fga, l.fgm, l.fta, l.ftm, l.reb, l.oreb, l.to, l.ast};
    for (int side = 1; side <= 2; ++side) {
      for (int pair = 1; pair <= 8; ++pair) {
        player().EfficiencyInputs.set(side, pair, static_cast<std::int16_t>(values[pair - 1] * games));
      }
    }
  }

  // Team `number` in use with `games` replay games of an average team against an average team.
  void ReplayTeam(int number, int games) {
    const Line l;
    TeamRecord& t = p.league.Teams[static_cast<std::size_t>(number)];
    t.InUse = 1;
    t.Wins = static_cast<std::int16_t>(games), t.Losses = 0;
    for (int side = 1; side <= 2; ++side) {
      TeamStatLine& s = t.SeasonTotals[side];
      s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fga * games);
      s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm * games);
      s.ThreesMade = static_cast<std::int16_t>(l.threes * games);
      s.FreeThrowsAttempted = static_cast<std::int16_t>(l.fta * games);
      s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm * games);
      s.Rebounds = static_cast<std::int16_t>(l.reb * games);
      s.OffensiveRebounds = static_cast<std::int16_t>(l.oreb * games);
      s.Assists = static_cast<std::int16_t>(l.ast * games),
      s.Steals = static_cast<std::int16_t>(l.stl * games);
      s.BlockedShots = static_cast<std::int16_t>(l.blk * games),
      s.Turnovers = static_cast<std::int16_t>(l.to * games);
      s.PersonalFouls = static_cast<std::int16_t>(l.pf * games);
    }
  }
};

TEST_F(EfficiencyTest, AnAveragePlayerOfAnAverageTeamRatesFifteen) {
  const zqratings::PlayerPer per = CalculatePlayerPer(p, kSlot, kPlace);
  EXPECT_EQ(per[0], 0);
  EXPECT_NEAR(per[1], 15, 1e-9);
  // No replay games in the league yet.
  EXPECT_EQ(per[2], 0);
  ReplayTeam(kTeam, 10);
  ReplayTeam(9, 20);
  EXPECT_NEAR(CalculatePlayerPer(p, kSlot, kPlace)[2], 15, 1e-9);
}

TEST_F(EfficiencyTest, TheTeamsPaceMovesTheRatingWithinPointSevenToOnePointThree) {
  // A team with twice the era's possessions a game slows the rating by 0.5, kept at 0.7; half as many
  // speed it by 2, kept at 1.3.
  for (auto [games, expected] : {std::pair{164.0, 15 * 0.7}, {41.0, 15 * 1.3}}) {
    RealTeamCopy(games);
    EXPECT_NEAR(CalculatePlayerPer(p, kSlot, kPlace)[1], expected, 1e-9) << games;
  }
}

TEST_F(EfficiencyTest, ASetWithoutMinutesOrGamesRatesZero) {
  player().Stats[kRealSet].Minutes = 0;
  player().Stats[kReplaySet].Games = 0;
  ReplayTeam(kTeam, 10);
  const zqratings::PlayerPer per = CalculatePlayerPer(p, kSlot, kPlace);
  EXPECT_EQ(per[1], 0);
  EXPECT_EQ(per[2], 0);
}

TEST_F(EfficiencyTest, SeasonsOutsideTheEraAreRatedOnTheFirstRowOrOn2012) {
  for (auto [year, used] : {std::pair{1930, 1946}, {2060, 2012}}) {
    player().BaseYear = static_cast<std::int16_t>(year);
    EXPECT_NEAR(CalculatePlayerPer(p, kSlot, kPlace)[1], 15, 1e-9);
    EXPECT_EQ(p.ratings.RatingYear, used);
  }
  // An era row without made shots rates nothing.
  p.era.EraPro(2012).FGM = 0;
  EXPECT_EQ(CalculatePlayerPer(p, kSlot, kPlace)[1], 0);
}

TEST_F(EfficiencyTest, AFreeAgentUsesHisTeamCopyOnlyFromTheLeagueTable) {
  player().TeamNumber = 999;
  EXPECT_NEAR(CalculatePlayerPer(p, player(), RatingSource::Data)[1], 15, 1e-9);
  // From a team slot the team figures stay 0: pace 1 and the assist rate 0.58 instead of 0.6.
  const double slotRating = CalculatePlayerPer(p, player(), RatingSource::Player)[1];
  EXPECT_GT(slotRating, 0);
  EXPECT_GT(std::abs(slotRating - 15), 1e-3);
}

}  // namespace
