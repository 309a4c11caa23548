#include "gamescreen/analysis/play_analysis.h"

#include <gtest/gtest.h>

#include <set>

#include "base/numtext.h"
#include "base/paths.h"
#include "league/transactions/league_tools.h"
#include "support/fixture_league.h"
#include "support/record_bytes.h"
#include "teams/team_left.h"

namespace {

using namespace ZqPlayAnalysis;
using fixture_league::FixtureLeagueTest;

TEST(AnalysisCellsTest, RatesAreScaledByTheFactorAndFormatted) {
  // "***" gives the factor 0.9: a shot chance of 400 shows 36.0.
  EXPECT_EQ(ResultCells(400, 512, 100, 0, 0.9),
            (std::array<std::string, 5>{"36.0", ".512", "9.0", "0.0", "55.0 "}));
  EXPECT_EQ(ResultCells(1000, 1000, 0, 0, 1)[1], "1.000");
  EXPECT_EQ(ResultCells(1000, 0, 0, 0, 1)[1], ".000");
  EXPECT_EQ(ResultCells(700, 0, 200, 200, 1)[4], "0.0 ") << "Other never goes below 0";
}

TEST(AnalysisCellsTest, EveryRealInsideValueHasAMultiplier) {
  EXPECT_DOUBLE_EQ(InsideMultiplier(0), 0.92);
  EXPECT_DOUBLE_EQ(InsideMultiplier(30), 0.97);
  EXPECT_DOUBLE_EQ(InsideMultiplier(40), 1.0);
  EXPECT_DOUBLE_EQ(InsideMultiplier(55), 1.10);
  EXPECT_DOUBLE_EQ(InsideMultiplier(75), 1.14);
  EXPECT_DOUBLE_EQ(InsideMultiplier(100), 1.15);
  EXPECT_NEAR(InsideMultiplier(25), 0.945, 1e-12);
  EXPECT_NEAR(InsideMultiplier(45), 1.05, 1e-12);
  EXPECT_EQ(EnergyItem(0), "100");
  EXPECT_EQ(EnergyItem(1), " 99");
  EXPECT_EQ(EnergyItem(100), "  0");
}

// What a real game keeps between two plays, compared before and after the tool was used.
struct Snapshot {
  GameState g;
  SlotTable<std::int16_t> slotTeam;
  bool neutral, inProgress, playoff;
  int whatIf;
  GameType type;
  BySidePlace<int> coverage, doubles;
  ByCourtSlot<int> open;
  std::string firstName;
  static Snapshot Of(const Program& p) {
    const PossessionState& s = p.session.possession;
    return {p.session.game,
            p.teamSlots.SlotTeam,
            s.NeutralCourt,
            p.session.flags.GameInProgress,
            p.session.flags.PlayoffMode,
            s.WhatIfMode,
            p.session.flags.GameType,
            s.CoverageInside,
            s.DoubleTeamThree,
            s.SlotOpenStatus,
            p.teamSlots.Player(Side::Visitor, 1).LastName.str()};
  }
  void ExpectSame(const Snapshot& o) const {
    EXPECT_EQ(slotTeam, o.slotTeam);
    EXPECT_EQ(neutral, o.neutral);
    EXPECT_EQ(inProgress, o.inProgress);
    EXPECT_EQ(playoff, o.playoff);
    EXPECT_EQ(whatIf, o.whatIf);
    EXPECT_EQ(type, o.type);
    EXPECT_EQ(coverage, o.coverage);
    EXPECT_EQ(doubles, o.doubles);
    EXPECT_EQ(open, o.open);
    EXPECT_EQ(firstName, o.firstName);
    EXPECT_EQ(g.OnCourt, o.g.OnCourt);
    EXPECT_EQ(g.ShotOption, o.g.ShotOption);
    EXPECT_EQ(g.Energy, o.g.Energy);
    EXPECT_EQ(g.Score, o.g.Score);
    EXPECT_EQ(g.Period, o.g.Period);
    EXPECT_EQ(g.GameClock, o.g.GameClock);
    EXPECT_EQ(g.DefenseType, o.g.DefenseType);
    EXPECT_EQ(g.Pace, o.g.Pace);
    EXPECT_EQ(g.DefenseMatchups, o.g.DefenseMatchups);
    EXPECT_EQ(g.OffenseSide, o.g.OffenseSide);
    EXPECT_EQ(g.BallHandler, o.g.BallHandler);
  }
};

class PlayAnalysisTest : public FixtureLeagueTest {
 protected:
  PlayAnalysisTest() : FixtureLeagueTest(3, 4) {
    p.rng.seed(1133);
    GameState& g = p.session.game;
    // A moment of a game: the score, the clock, a zone and a few choices of the coaches.
    g.Score[Side::Visitor] = 61;
    g.Score[Side::Home] = 58;
    g.Period = 3;
    g.GameClock = 2345;
    g.DefenseType[Side::Home] = 2;
    g.Pace[Side::Visitor] = 4;
    g.OffenseSide = Side::Home;
    g.BallHandler = 3;
    p.session.possession.CoverageInside[Side::Visitor][2] = 5;
    p.session.flags.GameType = GameType::Exhibition;
    Form_Load(p, w);
  }
  // The team at position `position` of the team lists.
  int TeamAt(int position) const { return w.TeamListOrder.at(static_cast<std::size_t>(position + 1)); }
  AnalysisWindow w;
};

// The tool works on the program-wide state and copies nothing: after "Exit" the analysed teams stay in
// slots 1 and 2 and the state holds the tool's lineups, choices and cleared tallies; only the what-if
// mode ends.
TEST_F(PlayAnalysisTest, WhatTheToolSetStaysAfterItCloses) {
  Show(p, w);
  ASSERT_FALSE(w.TeamItems.empty());
  EXPECT_TRUE(p.session.possession.PlayAnalysisShown);
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  PlayTab_Click(p, w, PlayTabKind::Three);
  CoverageList_Click(p, w, 0, 3);
  DefGrid_Click(p, w, 2, 5);
  ComputerSuggestMatchupsCommand_Click(p, w);
  NewCourtSetupCommand_Click(p, w);
  EXPECT_FALSE(w.LineupWarningVisible) << w.LineupWarning;
  Snapshot left = Snapshot::Of(p);
  left.whatIf = 0;
  ExitCommand_Click(p, w);
  EXPECT_FALSE(p.session.possession.PlayAnalysisShown);
  Snapshot::Of(p).ExpectSame(left);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], TeamAt(w.OffenseTeamIndex));
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], TeamAt(w.DefenseTeamIndex));
  EXPECT_TRUE(p.session.possession.NeutralCourt);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
  EXPECT_EQ(p.session.game.Score[Side::Home], 0);
  EXPECT_EQ(p.session.game.Period, 1);
  EXPECT_EQ(p.session.flags.GameType, GameType::League);
}

TEST_F(PlayAnalysisTest, OpeningLoadsTheRememberedTeamsAndComputesEveryRow) {
  p.league.LeagueRules.PlayAnalysisOffenseTeam = 1;
  p.league.LeagueRules.PlayAnalysisDefenseTeam = 99;  // no longer in the list: the first team
  Show(p, w);
  ASSERT_EQ(w.TeamItems.size(), 4u);
  for (std::size_t i = 1; i < w.TeamItems.size(); ++i) EXPECT_LE(w.TeamItems[i - 1], w.TeamItems[i]);
  EXPECT_EQ(w.OffenseTeamIndex, 1);
  EXPECT_EQ(w.DefenseTeamIndex, 0);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], w.TeamListOrder[2]);
  EXPECT_EQ(w.TypeIndex, 0);
  EXPECT_EQ(w.PaceIndex, 2);
  EXPECT_FALSE(w.LineupWarningVisible) << w.LineupWarning;
  for (int row = 1; row <= 5; ++row) {
    EXPECT_EQ(w.ResultGrid[static_cast<std::size_t>(row)][0],
              p.settings.PositionAbbrev[static_cast<std::size_t>(row)]);
    EXPECT_TRUE(w.ResultGrid[static_cast<std::size_t>(row)][6].ends_with(".0 ")) << row;
  }
  // The choice is in the rules file.
  // The choice is in the rules file (16-bit at offset 1674 of record 1).
  const auto bytes =
      record_bytes::ReadFileBytes(base::ResolveCase(base::JoinPath(p.folders.LeagueFolder, "ZQRULES")));
  ASSERT_GT(bytes.size(), 1677u);
  EXPECT_EQ(bytes[1674] | bytes[1675] << 8, 1);
  EXPECT_EQ(bytes[1676] | bytes[1677] << 8, 0);
  ExitCommand_Click(p, w);
}

// Every opening starts the analysis clean of the last game: its late-game switches, crashing of the
// boards, court times, log and booking tallies.
TEST_F(PlayAnalysisTest, OpeningClearsTheLastGamesSwitchesAndTallies) {
  FlowState& f = p.session.flow;
  BookingState& b = p.session.booking;
  f.TimeoutAfterScore[Side::Home] = 1;
  f.TimeoutAfterOppPossession[Side::Visitor] = 1;
  p.session.coach.CrashBoardsOffense[Side::Visitor] = 1;
  p.session.coach.CrashBoardsDefense[Side::Home] = 2;
  f.StintCourtTime[Side::Home][3] = 420;
  p.session.log.EventLogCount = 7;
  b.FastbreakPoints[Side::Visitor] = 12;
  b.LeadChanges = 5;
  Show(p, w);
  EXPECT_EQ(f.TimeoutAfterScore[Side::Home], 0);
  EXPECT_EQ(f.TimeoutAfterOppPossession[Side::Visitor], 0);
  EXPECT_EQ(p.session.coach.CrashBoardsOffense[Side::Visitor], 0);
  EXPECT_EQ(p.session.coach.CrashBoardsDefense[Side::Home], 0);
  EXPECT_EQ(f.StintCourtTime[Side::Home][3], 0);
  EXPECT_EQ(p.session.log.EventLogCount, 0);
  EXPECT_EQ(b.FastbreakPoints[Side::Visitor], 0);
  EXPECT_EQ(b.LeadChanges, 0);
  ExitCommand_Click(p, w);
}

// Each row is worked out in a neutral situation: both sides' counters at 30 and no shooting adjustment,
// whatever the last game left.
TEST_F(PlayAnalysisTest, TheNeutralSituationSetsTheSideCountersAndClearsTheShootingAdjustments) {
  PossessionState& s = p.session.possession;
  s.SideCounter[Side::Visitor] = 3;
  s.SideCounter[Side::Home] = -2;
  s.ShootingAdjustment[Side::Visitor][4] = 0.25;
  s.ShootingAdjustment[Side::Home][30] = -1.5;
  Show(p, w);
  EXPECT_EQ(s.SideCounter[Side::Visitor], 30);
  EXPECT_EQ(s.SideCounter[Side::Home], 30);
  for (Side side : kSides) {
    for (double adjustment : s.ShootingAdjustment[side]) EXPECT_EQ(adjustment, 0.0);
  }
  ExitCommand_Click(p, w);
}

// A league with no team in use: both lists stay empty and, with nothing loaded, the window stays in
// its loading state, so neither the defence lists nor any later choice recompute.
TEST_F(PlayAnalysisTest, ALeagueWithoutTeamsComputesNothing) {
  for (TeamRecord& t : p.league.Teams) t.InUse = 0;
  Show(p, w);
  EXPECT_TRUE(w.TeamItems.empty());
  EXPECT_EQ(w.TypeIndex, 0);
  EXPECT_EQ(w.PaceIndex, 2);
  EXPECT_TRUE(w.Loading);
  PlayTab_Click(p, w, PlayTabKind::Inside);
  EXPECT_FALSE(w.LineupWarningVisible) << w.LineupWarning;
  EXPECT_EQ(w.DefGrid[0][0], "");
  ExitCommand_Click(p, w);
}

// Teams without depth charts (cleared by the coaching tools): a player listed first at two positions,
// guard at both point and shooting guard, stands in both slots, and the lineup check asks the user to
// change one before anything is computed; choosing the next player of the second list computes every row.
TEST_F(PlayAnalysisTest, APlayerFirstInTwoPositionListsStandsInBothUntilTheUserChangesOne) {
  ZQLEAGUETOOLS::CoachingToolChoices clear;
  clear.ClearDepth = true;
  ZQLEAGUETOOLS::CoachingTools(p, clear);
  Show(p, w);
  const GameState& g = p.session.game;
  const auto& lists = w.OffenseListPlayers;
  ASSERT_EQ(lists[1][1], lists[1][2]);
  EXPECT_EQ(g.OnCourt[Side::Visitor][1], lists[1][1]);
  EXPECT_EQ(g.OnCourt[Side::Visitor][2], lists[1][1]);
  EXPECT_EQ(w.OffensePlayerIndex[2], 1);
  EXPECT_TRUE(w.LineupWarningVisible);
  EXPECT_EQ(w.LineupWarning, " Invalid Lineups! ");
  EXPECT_TRUE(w.ResultGrid[1][2].starts_with("---"));

  // The same for the defense; the user then puts the next player of each second list on court.
  for (Side side : kSides) {
    const auto& table = side == Side::Visitor ? w.OffenseListPlayers : w.DefenseListPlayers;
    for (int k = 2; k <= 5; ++k) {
      bool taken = false;
      for (int j = 1; j < k; ++j)
        taken =
            taken || g.OnCourt[side][static_cast<std::size_t>(j)] == table[1][static_cast<std::size_t>(k)];
      if (!taken) continue;
      if (side == Side::Visitor)
        OffensePlayerList_Click(p, w, k, 2);
      else
        DefensePlayerList_Click(p, w, k, 2);
    }
  }
  for (Side side : kSides) {
    std::set<int> players;
    for (int k = 1; k <= 5; ++k) players.insert(g.OnCourt[side][static_cast<std::size_t>(k)]);
    ASSERT_EQ(players.size(), 5u) << SideNumber(side);
  }
  EXPECT_FALSE(w.LineupWarningVisible) << w.LineupWarning;
  for (int row = 1; row <= 5; ++row)
    EXPECT_FALSE(w.ResultGrid[static_cast<std::size_t>(row)][2].starts_with("---"));
  ExitCommand_Click(p, w);
}

TEST_F(PlayAnalysisTest, CoverageIsReadForTheOffensivePlayer) {
  Show(p, w);
  const int player = p.session.game.OnCourt[Side::Visitor][1];
  ASSERT_GT(player, 0);
  EXPECT_EQ(w.DefGrid[2][0], "Normal");
  for (int i = 0; i < 2; ++i) DefGrid_Click(p, w, 2, 0);
  DefGrid_Click(p, w, 2, 4);
  EXPECT_EQ(p.session.possession.CoverageInside[Side::Visitor][static_cast<std::size_t>(player)], 5);
  EXPECT_EQ(w.DefGrid[2][0], "Deny");
  EXPECT_EQ(w.DefGrid[2][4], "Yes");
  for (int i = 0; i < 4; ++i) DefGrid_Click(p, w, 2, 0);
  EXPECT_EQ(w.DefGrid[2][0], "Normal") << "six steps come round";
  ExitCommand_Click(p, w);
}

TEST_F(PlayAnalysisTest, LineupAndBallChecksStopTheUpdate) {
  Show(p, w);
  OpenList_Click(p, w, 1, 4);
  EXPECT_FALSE(w.LineupWarningVisible);
  OpenList_Click(p, w, 2, 4);
  EXPECT_EQ(w.LineupWarning, " Only One Player May Hold The Ball! ");
  EXPECT_EQ(w.ResultGrid[1][2], std::string(999, '-'));
  OpenList_Click(p, w, 2, 1);
  EXPECT_FALSE(w.LineupWarningVisible);
  OffensePlayerList_Click(p, w, 3, 0);  // the dashes: an empty slot
  EXPECT_EQ(w.LineupWarning, " Invalid Lineups! ");
  ExitCommand_Click(p, w);
}

// Each tab's call stays in the game state after the rows: the call of the fifth slot's play.
TEST_F(PlayAnalysisTest, TheLastRowsCallStaysInTheGameState) {
  Show(p, w);
  LocationList_Click(p, w, 5, 1);  // the fifth player stands outside
  const struct {
    PlayTabKind tab;
    OffenseCall call;
  } cases[] = {{PlayTabKind::Inside, OffenseCall::Inside}, {PlayTabKind::Three, OffenseCall::Three},
               {PlayTabKind::Drive, OffenseCall::Drive},   {PlayTabKind::Outside, OffenseCall::Outside},
               {PlayTabKind::Inside, OffenseCall::Inside}, {PlayTabKind::Play, OffenseCall::Outside}};
  for (const auto& c : cases) {
    PlayTab_Click(p, w, c.tab);
    ASSERT_FALSE(w.LineupWarningVisible) << w.LineupWarning;
    EXPECT_EQ(p.session.game.OffenseCall, c.call) << static_cast<int>(c.tab);
  }
  ExitCommand_Click(p, w);
}

TEST_F(PlayAnalysisTest, DraggingSwapsTwoDefendersAndAZoneLocksTheList) {
  Show(p, w);
  DefenseMatchupList_MouseDown(p, w, 0);
  DefenseMatchupList_MouseUp(p, w, 2);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Home][1], 3);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Home][3], 1);
  EXPECT_EQ(p.session.coach.ActiveMatchups[Side::Home][1], 3);
  EXPECT_TRUE(w.DefenseMatchupList[0].starts_with("*"));
  EXPECT_EQ(p.strategy.MatchupDragFrom, 0);
  TypeList_Click(p, w, 0);
  w.TypeItems = {"Man", "2-1-2 Zone"};
  TypeList_Click(p, w, 1);
  DisplayMatchupGrid(p, w);
  EXPECT_EQ(p.session.game.DefenseMatchups[Side::Home][1], 1);
  EXPECT_EQ(p.session.coach.ActiveMatchups[Side::Home][1], 3);  // the lists' redraw leaves the play's
  EXPECT_FALSE(w.DefenseMatchupListEnabled);
  EXPECT_FALSE(w.ComputerSuggestEnabled);
  EXPECT_TRUE(w.MatchByPositionEnabled);
  ExitCommand_Click(p, w);
}

// A team picked in either list stays the team current, and a double-click on a result row leaves the
// offense's slot and team current again: the player card it opens takes its team from there.
TEST_F(PlayAnalysisTest, TeamPicksAndTheResultRowLeaveTheTeamThePlayerCardOpensOn) {
  Show(p, w);
  ASSERT_GE(w.TeamListOrder.size(), 4u);
  DefenseTeamList_Click(p, w, 2);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, w.TeamListOrder[3]);
  OffenseTeamList_Click(p, w, 1);
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, w.TeamListOrder[2]);
  DefenseTeamList_Click(p, w, 0);
  ASSERT_NE(p.teamSlots.SlotTeam[Side::Home], p.teamSlots.SlotTeam[Side::Visitor]);
  EXPECT_EQ(ResultGrid_DblClick(p, w, 2), p.session.game.OnCourt[Side::Visitor][2]);
  const ZQLOADTEAM::TeamLeft left = ZQLOADTEAM::CurrentTeamLeft(p);
  EXPECT_EQ(left.Slot.Number(), 1);
  EXPECT_EQ(left.Team, p.teamSlots.SlotTeam[Side::Visitor]);
  ExitCommand_Click(p, w);
}

}  // namespace
