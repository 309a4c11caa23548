#include "tools/calibration_report.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "storage/report_output/report_file.h"
#include "support/league_file_fixture.h"
#include "teams/team_left.h"

namespace {

class CalibrationReportTest : public fixture_league::LeagueFileTest {
 protected:
  // A Boston player with real minutes and two-point attempts.
  int PlayerId() { return TeamInFile(2).Roster[3]; }
  template <class Change>
  void ChangePlayer(Change change) {
    PlayerRecord r = PlayerInFile(PlayerId());
    change(r);
    PutPlayer(PlayerId(), r);
  }
  StatLine RealLine() { return PlayerInFile(PlayerId()).Stats[1]; }
  static bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  static bool HasLineStarting(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
};

TEST_F(CalibrationReportTest, TwoPointShotsCountInTheRealInsideBandRoundedHalfToEven) {
  const StatLine real = RealLine();
  const double twos = real.FieldGoalsAttempted - real.ThreesAttempted;
  ASSERT_GT(twos, 0);
  ChangePlayer([](PlayerRecord& r) { r.RealInsidePct = 200; });  // beyond the table: no band
  const auto base = ZQMAINMENU::GatherCalibrationSums(p).TwoPointAttemptsByRealInside;
  struct Case {
    int rating, band;
  };
  for (const Case c : {Case{45, 4}, Case{55, 6}, Case{44, 4}, Case{46, 5}, Case{105, 10}}) {
    ChangePlayer([&](PlayerRecord& r) { r.RealInsidePct = static_cast<std::uint8_t>(c.rating); });
    const auto now = ZQMAINMENU::GatherCalibrationSums(p).TwoPointAttemptsByRealInside;
    for (std::size_t band = 0; band < 20; ++band) {
      const double added = now[band][1] - base[band][1];
      EXPECT_EQ(added, static_cast<int>(band) == c.band ? twos : 0) << c.rating << " band " << band;
    }
  }
}

TEST_F(CalibrationReportTest, APlayerWithPrimaryAndSpotPositionsSplitsHisRealMinutesByTheirShares) {
  const double minutes = RealLine().Minutes;
  ASSERT_GT(minutes, 0);
  ChangePlayer([](PlayerRecord& r) {
    r.PrimaryPosition = 1;
    r.SecondaryPosition = 0;
    r.SpotPosition = 0;
  });
  const auto alone = ZQMAINMENU::GatherCalibrationSums(p).PositionWeightedMinutes;
  ChangePlayer([](PlayerRecord& r) { r.SpotPosition = 5; });
  const auto split = ZQMAINMENU::GatherCalibrationSums(p).PositionWeightedMinutes;
  EXPECT_NEAR(split[1] - alone[1], minutes * 0.7 / 0.75 - minutes, 1e-9);
  EXPECT_NEAR(split[5] - alone[5], minutes * 0.05 / 0.75, 1e-9);
  EXPECT_NEAR(split[2] + split[3] + split[4], alone[2] + alone[3] + alone[4], 1e-9);
}

TEST_F(CalibrationReportTest, APlayerOfAnotherTeamOnTheRosterAddsNothing) {
  const auto before = ZQMAINMENU::GatherCalibrationSums(p);
  ChangePlayer([](PlayerRecord& r) { r.TeamNumber = 3; });
  const auto after = ZQMAINMENU::GatherCalibrationSums(p);
  const StatLine real = RealLine();
  EXPECT_EQ(before.FgaByLine[1] - after.FgaByLine[1], real.FieldGoalsAttempted);
  EXPECT_EQ(before.ListCount, 4);
  EXPECT_EQ(after.ListCount, 4);
}

// With no game played since the program started, the engine's sections print 0.0 (the first rebound
// kind raised to 1 gives Inside 100.0); the report's raised divisors stay 1 in the engine's own
// counters, and the counters it does not divide by stay as they were.
TEST_F(CalibrationReportTest, WithNoGamePlayedTheEngineLinesPrintZeroAndTheRaisedDivisorsStayOne) {
  const std::vector<std::string> lines = ZQMAINMENU::CalibrationReportLines(p);
  for (const char* line : {"Average Lead: 0.0", "Average Team FG Defense: 0.0", "Ejections  0",
                           "Offensive Rebounds    Inside:100.0  Outside:0.0  Three:0.0",
                           "Fastbreak Transition 3 Attempts(2013-14 was 28.8%): 0.0% Of All Fastbreaks",
                           "   OffReb 0.0", "Fastbreak 0.0"}) {
    EXPECT_TRUE(HasLine(lines, line)) << line;
  }
  EXPECT_TRUE(HasLineStarting(lines, "Estimated OffReb     (8.4)    0.0    "));
  EXPECT_EQ(lines.front().rfind("Scoring: ", 0), 0u);
  EXPECT_EQ(lines.back(), std::string(120, '-'));
  const CalibrationState& c = p.calibration;
  EXPECT_EQ(c.PlayTypeCount, (std::array<std::int32_t, 7>{0, 1, 1, 1, 1, 1, 1}));
  CalibrationState::BySlotType<std::int32_t> defended{};
  for (int slot = 1; slot <= 5; ++slot) defended[slot] = {0, 1, 1, 1, 1, 1, 0};
  EXPECT_EQ(c.SlotPlayCount, defended);
  EXPECT_EQ(c.SlotDefManSum[3][2], 0);
  EXPECT_EQ((std::vector<int>{c.FoulCallCount, c.CalibrationPlays, c.CoverageFactorCount, c.TurnoverCallCount,
                              c.FastbreakShots, c.ShotTypeAttempts[1], c.ShotTypeAttempts[5],
                              p.session.coach.ReboundStateTally[1]}),
            (std::vector<int>(8, 1)));
  EXPECT_EQ(
      (std::vector<int>{c.CalibrationMarginSum, c.ShotTypeAttempts[6], p.session.coach.ReboundStateTally[2]}),
      (std::vector<int>(3, 0)));
  const PossessionState& shots = p.session.possession;
  EXPECT_EQ(shots.CalibrationShotCount, 1);
  EXPECT_EQ(shots.CalibrationFastbreakCount, (std::array<std::int32_t, 6>{0, 1, 1, 1, 1, 1}));
}

TEST_F(CalibrationReportTest, TheDefenceSectionsShowEachPositionsShareAndAveragePerPlay) {
  ZQMAINMENU::CalibrationTallies t;
  t.cal.PlayTypeCount[2] = 4;
  t.cal.PlayTypeRatingSum[2] = 30;
  t.cal.SlotPlayCount[1][3] = 2;
  t.cal.SlotDefManSum[1][3] = 13;
  t.cal.OnBallMatchups[2][1] = 1;
  t.cal.OffBallInsideMatchups[2][3] = 3;
  std::vector<std::string> lines;
  ZQMAINMENU::EngineCounterSections(p, t, lines);
  EXPECT_TRUE(HasLine(lines, "    Drive 7.5"));
  const auto inside = std::find_if(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.rfind("Inside  ", 0) == 0; });
  ASSERT_NE(inside, lines.end());
  EXPECT_EQ(inside->substr(0, 18), "Inside" + std::string(9, ' ') + "6.5");
  // Court usage: slot 2's four counted steps, one guarding the ball on an offensive rebound.
  const std::string gap(17, ' ');
  EXPECT_TRUE(HasLine(lines, "OffReb-Defender" + std::string(6, ' ') + "  0.0" + gap + " 25.0" + gap +
                                 "  0.0" + gap + "  0.0" + gap + "  0.0"));
  EXPECT_EQ(t.cal.SlotPlayCount[2][1], 1);  // the report's copy raised
}

// The pass loads each team in use into slot 1 as the current team and leaves team 721 current there.
TEST_F(CalibrationReportTest, ThePassLeavesTeam721CurrentInSlotOneHoldingTheLastTeamInUse) {
  p.folders.MakerFolder = root.path();
  ZQLOADTEAM::LeaveCurrentTeam(p, 2);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{2});
  ASSERT_TRUE(ZQMAINMENU::Command1_Click(p));
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  EXPECT_EQ(left.Slot, TeamSlot{1});
  EXPECT_EQ(left.Team, 721);
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 4);
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 1).TeamNumber, 4);
}

TEST_F(CalibrationReportTest, TheLTestWritesTheLeaguesReportFileOnlyWhereTheMakerFolderExists) {
  const std::string report = reports::ReportFilePath(p);
  std::filesystem::remove(report);
  EXPECT_FALSE(ZQMAINMENU::Command1_Click(p));
  EXPECT_FALSE(std::filesystem::exists(report));
  p.folders.MakerFolder = root.path();
  EXPECT_TRUE(ZQMAINMENU::Command1_Click(p));
  EXPECT_EQ(std::filesystem::path(report).parent_path(), std::filesystem::path(p.folders.LeagueFolder));
  std::ifstream in(report);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  EXPECT_EQ(text.rfind("Scoring: ", 0), 0u);
  EXPECT_NE(
      text.find("\r\nTotal Two Point Shooting By Rating - Note: This is not shooting by shot type!\r\n"),
      std::string::npos);
}

}  // namespace
