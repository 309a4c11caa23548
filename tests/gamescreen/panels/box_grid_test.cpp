#include "gamescreen/panels/box_grid.h"

#include <gtest/gtest.h>

#include "base/numtext.h"
#include "gamescreen/panels/panels_fixture.h"

namespace {

using panels_test::PanelsTest;

class BoxGridTest : public PanelsTest {};

TEST_F(BoxGridTest, BuildsHeaderPlayerTotalsAndPercentageLinesInTheirColumns) {
  Played(Side::Visitor, 1, 5, 10, 1, 3, 2, 2, 12000);
  p.session.game.Score[Side::Visitor] = 15;
  Fill();
  EXPECT_EQ(row(Side::Visitor, 0), "        Atlanta   M   FG     3P     FT    R  A ST BK TO  F Pts");
  EXPECT_EQ(row(Side::Visitor, 1), "PG  100 Abbott   20  5-10   1-3    2-2    0  0  0  0  0  0  13");
  EXPECT_EQ(row(Side::Visitor, 6), std::string(99, '-'));
  // No bench player has played: the totals follow the separator, then the percentages.
  EXPECT_EQ(row(Side::Visitor, 7), std::string(19, ' ') + "  5-10   1-3    2-2    0  0  0  0  0  0  15");
  EXPECT_EQ(row(Side::Visitor, 8), std::string(19, ' ') + " .500   .333  1.000");
  EXPECT_EQ(p.statPanels.GridTotalsRow[Side::Visitor], 7);
  EXPECT_EQ(p.statPanels.GridFirstBenchRow[Side::Visitor], 0);
  EXPECT_EQ(rowPlayer(Side::Visitor, 1), 1);
  EXPECT_EQ(p.statPanels.GameGrid[Side::Visitor].FontSize, 11);

  // With every column off a line is the name alone and the totals and percentages are empty.
  for (auto* column : {&p.settings.QXsetup.RosterGridPosition, &p.settings.QXsetup.RosterGridFatigue,
                       &p.settings.QXsetup.RosterGridMinutes, &p.settings.QXsetup.RosterGridFieldGoals,
                       &p.settings.QXsetup.RosterGridThrees, &p.settings.QXsetup.RosterGridFreeThrows,
                       &p.settings.QXsetup.RosterGridRebounds, &p.settings.QXsetup.RosterGridAssists,
                       &p.settings.QXsetup.RosterGridSteals, &p.settings.QXsetup.RosterGridBlocks,
                       &p.settings.QXsetup.RosterGridTurnovers, &p.settings.QXsetup.RosterGridFouls,
                       &p.settings.QXsetup.RosterGridPoints})
    (*column)[0] = 0;
  Fill();
  EXPECT_EQ(row(Side::Visitor, 0), "Atlanta ");
  EXPECT_EQ(row(Side::Visitor, 1), "Abbott  ");
  EXPECT_EQ(row(Side::Visitor, 7), "");
  EXPECT_EQ(row(Side::Visitor, 8), "");
}

TEST_F(BoxGridTest, ListsBenchPlayersByRoundedMinutesAndFilesEachOneRowBelowHisLine) {
  Played(Side::Visitor, 6, 0, 0, 0, 0, 0, 0, 3000);    // 5 minutes
  Played(Side::Visitor, 7, 0, 0, 0, 0, 0, 0, 299);     // rounds to 0 minutes, still listed
  Played(Side::Visitor, 8, 0, 0, 0, 0, 0, 0, 3000);    // 5 minutes, after place 6
  Played(Side::Visitor, 10, 0, 0, 0, 0, 0, 0, 49000);  // 82 minutes: never listed
  Fill();
  EXPECT_EQ(row(Side::Visitor, 7).substr(8, 8), "Fenwick ");
  EXPECT_EQ(row(Side::Visitor, 8).substr(8, 8), "Hollis  ");
  EXPECT_EQ(row(Side::Visitor, 9).substr(8, 8), "Garrow  ");
  EXPECT_EQ(row(Side::Visitor, 10), std::string(99, '-'));
  EXPECT_EQ(rowPlayer(Side::Visitor, 7), 0);
  EXPECT_EQ(rowPlayer(Side::Visitor, 8), 6);
  EXPECT_EQ(rowPlayer(Side::Visitor, 9), 8);
  EXPECT_EQ(rowPlayer(Side::Visitor, 10), 7);
  EXPECT_EQ(p.statPanels.GridFirstBenchRow[Side::Visitor], 7);
  EXPECT_EQ(p.statPanels.GridBenchEndRow[Side::Visitor], 10);
  EXPECT_EQ(p.statPanels.GridTotalsRow[Side::Visitor], 11);

  // While a play is being presented nothing changes.
  p.session.game.PlayingTime[Side::Visitor][6] = 0;
  p.gameDisplay.PbpPresenting = 1;
  Fill();
  EXPECT_EQ(rowPlayer(Side::Visitor, 8), 6);
  EXPECT_EQ(row(Side::Visitor, 7).substr(8, 8), "Fenwick ");
}

TEST_F(BoxGridTest, MarksFatigueInjuryEjectionAndUsage) {
  GameState& g = p.session.game;
  g.Energy[Side::Visitor][1] = 80;
  g.Energy[Side::Visitor][2] = 79;
  p.session.possession.InjuredInGame[Side::Visitor][3] = 1;
  p.teamSlots.PlayerInactive[Side::Visitor][4] = 1;
  p.session.possession.EjectedInGame[Side::Visitor][4] = 1;
  g.Energy[Side::Visitor][5] = 79;
  RulesRecord& rules = p.league.LeagueRules;
  rules.UsagePenalties = 1;
  rules.UsageGamesLevels[1] = 10;
  rules.UsageGamesLevels[2] = 20;
  rules.UsageGamesLevels[3] = 30;
  rules.UsageGamesExemption = rules.UsageMinutesExemption = rules.MinutesPerGameExemption = 0;
  player(Side::Visitor, 5).Stats[kRealSet].Games = 10;
  player(Side::Visitor, 5).Stats[kReplaySet].Games = 15;
  Fill();
  const char* marks[] = {"  80", " 79*", " Inj", "  Ej", "79*!"};
  for (int j = 1; j <= 5; ++j) EXPECT_EQ(row(Side::Visitor, j).substr(3, 4), marks[j - 1]) << j;
}

TEST_F(BoxGridTest, TwentyFiveBenchPlayersKeepTheRowTableInBounds) {
  for (int i = 6; i <= 30; ++i) {
    player(Side::Visitor, i).TeamNumber = 1;
    Played(Side::Visitor, i, 0, 0, 0, 0, 0, 0, 600 * (40 - i));  // 34 minutes down to 10, in roster order
  }
  Fill(40);
  EXPECT_EQ(p.statPanels.GridBenchEndRow[Side::Visitor], 32);
  EXPECT_EQ(row(Side::Visitor, 31).substr(8, 8),
            numtext::LeftField(player(Side::Visitor, 30).ShortName.str(), 8));
  EXPECT_EQ(rowPlayer(Side::Visitor, 30),
            28);  // the player of row 29's line; rows past the table are not kept
  EXPECT_EQ(p.statPanels.GridTotalsRow[Side::Visitor], 33);
}

TEST_F(BoxGridTest, GameStatsBlockCountsBenchPaintAndSecondChancePoints) {
  p.settings.QXsetup.AdditionalStats = 2;
  for (int j = 1; j <= 5; ++j) p.session.flow.StartingLineup[Side::Visitor][j] = j;
  Played(Side::Visitor, 6, 3, 5, 0, 0, 1, 2, 3000);  // 7 bench points, whatever his minutes
  PlayerRecord& a = player(Side::Visitor, 1);
  a.InsideMade[kGameSet] = 2;
  a.DriveMade[kGameSet] = 1;
  a.PutbackMade[kGameSet] = 1;
  a.PutbackThreeMade[kGameSet] = 1;
  p.session.booking.FastbreakPoints[Side::Visitor] = 4;
  p.session.possession.LargestLead[Side::Visitor] = 9;
  Fill();
  EXPECT_EQ(row(Side::Visitor, 20), std::string(99, '-'));
  EXPECT_EQ(row(Side::Visitor, 21), "    Fastbreak Points:  4");
  EXPECT_EQ(row(Side::Visitor, 22), "       Bench Scoring:  7");
  EXPECT_EQ(row(Side::Visitor, 23), "       Second Chance:  3");  // 2 x one putback + one putback three
  EXPECT_EQ(row(Side::Visitor, 24), " Points In The Paint:  8");
  EXPECT_EQ(row(Side::Visitor, 25), "        Biggest Lead:  9");
  EXPECT_EQ(p.statPanels.GridExtraFirstRow[Side::Visitor], 21);
  EXPECT_EQ(p.statPanels.GridExtraLastRow[Side::Visitor], 25);

  // A grid of 25 rows has no room for the block.
  Fill(25);
  EXPECT_EQ(p.statPanels.GridExtraFirstRow[Side::Visitor], 0);
  EXPECT_EQ(p.statPanels.GridExtraLastRow[Side::Visitor], 0);
}

TEST_F(BoxGridTest, TeamStatsAndLeadersUseTheSeasonOrTheEraBeforeTheFirstGame) {
  p.settings.QXsetup.AdditionalStats = 3;
  teamOf(Side::Visitor).SeasonYear = 2100;  // outside the era table: the nearest season's games count
  teamOf(Side::Visitor).Abbreviation = "AT ";
  Fill();
  EXPECT_EQ(row(Side::Visitor, 21), std::string(15, ' ') + " AT    Opp");
  EXPECT_EQ(row(Side::Visitor, 22), "   Scoring:    0.0    0.0");
  EXPECT_EQ(row(Side::Visitor, 23), "       FG%:   .000   .000");
  EXPECT_EQ(row(Side::Visitor, 24), " Turnovers:    0.0    0.0");
  EXPECT_EQ(p.statPanels.GridExtraLastRow[Side::Visitor], 24);

  p.settings.QXsetup.AdditionalStats = 4;
  teamOf(Side::Visitor).Wins = 8;
  teamOf(Side::Visitor).Losses = 4;  // 12 games: leaders need 9
  StatLine& carver = player(Side::Visitor, 3).Stats[kReplaySet];
  carver.Games = 10;
  carver.FieldGoalsMade = 100;
  carver.FreeThrowsMade = 100;
  StatLine& lowry = player(Side::Visitor, 12).Stats[kReplaySet];
  lowry.Games = 8;
  lowry.FieldGoalsMade = 200;
  Fill();
  EXPECT_EQ(row(Side::Visitor, 21), "  Scoring: Carl Carver 30.0");
  EXPECT_EQ(row(Side::Visitor, 22), "");  // nobody has a rebound
}

}  // namespace
