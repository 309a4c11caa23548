#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class PlayLogTest : public FixtureLeagueTest {
 protected:
  PlayLogTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.session.game.CurrentMonthOrder = 3;  // November
    p.session.game.CurrentDay = 9;
    p.session.game.Score[Side::Visitor] = 98;
    p.session.game.Score[Side::Home] = 101;
  }
  void Add(int period, const char* clock, const char* team, const char* player, const char* play,
           const char* result, const char* score, const char* detail) {
    EventLogEntry& e = p.session.log.AppendEvent();
    e.Quarter = static_cast<std::uint8_t>(period);
    e.ClockText = clock;
    e.TeamAbbrev = team;
    e.PlayerName = player;
    e.EventWord = play;
    e.ResultCode = result;
    e.ScoreText = score;
    e.Detail = detail;
  }
  std::vector<std::string> Rows() {
    return postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
  }
};

TEST_F(PlayLogTest, EachEventIsOneRowWithARuleWhereThePeriodChanges) {
  Add(1, "11:42", "ATL", "Abbott", "inside", "G", "  2-0", "A:Barker");
  Add(1, "11:20", "BOS", "Carver", "three", "DELAY", "  2-0", "");
  Add(2, "11:55", "ATL", "Dalton", "outside", "2XPF", "  2-0", "");
  Add(1, "0:00", "BOS", "Ellery", "rebound", "FORCED", "  2-0", "R:Ellery");
  ZQBOXTOOLS::WritePlayLogText(p);
  const std::vector<std::string> expected = {
      " Atlanta 98 Boston 101     November 9",
      " 1  11:42    2-0   ATL Abbott       Inside     G      A:Barker                 ",
      " 1  11:20    2-0   BOS Carver       Three      Delay                           ",
      std::string(79, '-'),
      " 2  11:55    2-0   ATL Dalton       Outside    Double                          ",
      std::string(79, '-'),
      " 1  0:00     2-0   BOS Ellery       Rebound    Time   R:Ellery                 ",
  };
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(expected[1].size(), 79u);
  // The expanded words stay in the log, so a second listing gives the same rows.
  EXPECT_EQ(p.session.log.EventLog[3].ResultCode.rtrimmed(), "Double");
  ZQBOXTOOLS::WritePlayLogText(p);
  EXPECT_EQ(Rows(), expected);
}

TEST_F(PlayLogTest, AnEmptyLogGivesTheHeadingOnlyAndACountFromOutsideTheTableStopsAtItsEnd) {
  ZQBOXTOOLS::WritePlayLogText(p);
  EXPECT_EQ(Rows(), std::vector<std::string>{" Atlanta 98 Boston 101     November 9"});
  p.session.log.EventLogCount = 5000;
  ZQBOXTOOLS::WritePlayLogText(p);
  EXPECT_EQ(Rows().size(), 2001u);
}

}  // namespace
