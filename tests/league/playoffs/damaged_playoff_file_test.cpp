// A playoff file damaged to a series length above a best of seven, played on the fixture league through
// the real booking.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/scripted_prompts.h"
#include "league/playoffs/bracket.h"
#include "league/playoffs/playoff_game.h"
#include "storage/playoff_file.h"
#include "storage/records/playoff_record.h"
#include "support/fixture_league.h"

namespace {

class DamagedPlayoffFileTest : public fixture_league::FixtureLeagueTest {};

// A final whose stored series length is 6 wins keeps it: its first game is played on its date, and its
// eighth game, past the seven dates the record holds for a series, is played without a date; the stored
// length is never rewritten.
TEST_F(DamagedPlayoffFileTest, AFinalOfALengthAboveFourWinsPlaysItsGamesPastTheSeventhWithoutADate) {
  auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
  prompts.defaultYes = true;
  p.session.flags.PlayoffMode = true;
  ZQLOAD::LoadPlayoffs(p);
  PlayoffRecord& r = p.sideFiles.Playoffs.at(1);
  r.Seeds(1, 1) = 1;
  r.Seeds(1, 9) = 2;
  ASSERT_TRUE(ZqPlayoffs2011::PairingsCommand(p));
  r.SeriesLength[4] = 6;
  for (int g = 1; g <= 7; ++g) {
    r.GameMonths(1, 15, g) = 10;
    r.GameDays(1, 15, g) = static_cast<std::uint8_t>(g);
  }
  ZQLOAD::SavePlayoffs(p);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.SeriesLength[4], 6);
  EXPECT_TRUE(prompts.Messages().empty());

  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true),
            ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(p.session.game.SeriesGameNumber, 1);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 1);
  EXPECT_EQ(r.SeriesLength[4], 6);

  r.HomeWins(1, 15) = 4;
  r.AwayWins(1, 15) = 3;
  ZQLOAD::SavePlayoffs(p);
  ASSERT_EQ(ZqPlayoffs2011::PlaySeriesGame(p, 15, /*autoPlay=*/true),
            ZqPlayoffs2011::SeriesGameOutcome::Played);
  EXPECT_EQ(p.session.game.SeriesGameNumber, 8);
  EXPECT_EQ(p.session.game.CurrentDay, 0);
  ZQLOAD::LoadPlayoffs(p);
  EXPECT_EQ(r.HomeWins(1, 15) + r.AwayWins(1, 15), 8);
  EXPECT_EQ(r.SeriesLength[4], 6);
}

}  // namespace
