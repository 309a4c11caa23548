#include "reports/report_box.h"

#include <gtest/gtest.h>

#include <string>

#include "postgame/box_tools.h"
#include "storage/report_output/report_file.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

class ReportBoxTest : public FixtureLeagueTest {
 protected:
  // The box of the game in slots 1 and 2 as the box writer and the box save leave it, then read back
  // without its teams, as a box record of the first layout is.
  void BoxWithoutTeams() {
    p.session.possession.BoxFileName = "TempBox";
    ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
    visitor = p.teamSlots.SlotTeam[Side::Visitor];
    home = p.teamSlots.SlotTeam[Side::Home];
    p.teamSlots.SlotTeam[Side::Visitor] = p.teamSlots.SlotTeam[Side::Home] = 0;
    p.session.box.BoxScores.TeamNumbers[1] = p.session.box.BoxScores.TeamNumbers[2] = 0;
  }
  BoxScoreRecord& box() { return p.session.box.BoxScores; }

  int visitor = 0, home = 0;
};

TEST_F(ReportBoxTest, OnlyTheFourBoxScoreKeysShowTheBoxPicture) {
  const struct {
    const char* key;
    int shown;
  } cases[] = {{"BOX", 1},     {"BOXSCORE", 1},  {".BOXSCORE", 1}, {"BOXSCORE--xxx", 1},
               {"BOX-OLD", 0}, {"FINEPRINT", 0}, {"STANDINGS", 0}};
  for (const auto& c : cases) {
    p.reports.ReportType = reports::ReportKindOfKey(c.key);
    p.reports.BoxPictureShown = 1 - c.shown;
    ZQSTATREPORT::PrepareBoxScore(p);
    EXPECT_EQ(p.reports.BoxPictureShown, c.shown) << c.key;
  }
}

TEST_F(ReportBoxTest, MissingTeamsAreFoundOnTheBoxWritersTeamLines) {
  BoxWithoutTeams();
  ASSERT_NE(visitor, home);
  p.reports.ReportType = ReportKind::Box;
  ZQSTATREPORT::PrepareBoxScore(p);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], visitor);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], home);
  EXPECT_EQ(box().TeamNumbers[1], visitor);
  EXPECT_EQ(box().TeamNumbers[2], home);
}

TEST_F(ReportBoxTest, TheLastTeamWhoseNameAgreesIn15CharactersWinsAndAKnownTeamIsKept) {
  BoxWithoutTeams();
  p.teamSlots.SlotTeam[Side::Home] = static_cast<std::int16_t>(home);  // known: no search
  p.league.Teams[3].City = "Atlantic City Hawks";                      // agrees with nobody
  p.league.Teams[700].City = p.league.Teams[static_cast<std::size_t>(visitor)].City.str();
  p.league.Teams[static_cast<std::size_t>(home)].City = "Somewhere else";
  p.reports.ReportType = ReportKind::BoxScoreDotted;
  ZQSTATREPORT::PrepareBoxScore(p);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 700);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], home);
  EXPECT_EQ(box().TeamNumbers[2], 0);
}

TEST_F(ReportBoxTest, ABlankTeamLineFindsNoTeam) {
  BoxWithoutTeams();
  box().TextLines[4] = "";
  p.league.Teams[5].City = "";  // a blank team name is not matched by a blank line
  p.reports.ReportType = ReportKind::Box;
  ZQSTATREPORT::PrepareBoxScore(p);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], 0);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], home);
}

TEST_F(ReportBoxTest, TheClientRebuildsTheBoxFromTheGameAtEveryDraw) {
  p.exchange.NetClientSide = true;
  p.reports.ReportType = ReportKind::Box;
  GameState& g = p.session.game;
  p.teamSlots.Player(Side::Home, 30).ShortName = "Zed";
  for (int score : {40, 300}) {
    g.Score[Side::Visitor] = static_cast<std::int16_t>(score);
    g.Score[Side::Home] = 38;
    g.PeriodScores[Side::Visitor][2] = static_cast<std::int16_t>(score / 2);
    g.Period = 2;
    ZQSTATREPORT::PrepareBoxScore(p);
    EXPECT_EQ(box().FinalScore[1], std::min(score, 255));  // a byte holds no more
    EXPECT_EQ(box().FinalScore[2], 38);
    EXPECT_EQ(box().PeriodScoreTable(2, 1), std::min(score / 2, 255));
    EXPECT_EQ(box().Period, 2);
  }
  EXPECT_EQ(box().TeamNumbers[1], p.teamSlots.SlotTeam[Side::Visitor]);
  EXPECT_EQ(box().TeamAbbreviations[2].str(),
            p.league.Teams[static_cast<std::size_t>(p.teamSlots.SlotTeam[Side::Home])].Abbreviation.str());
  EXPECT_EQ(box().PlayerNames(30, 2).trimmed(), "Zed");
}

}  // namespace

namespace {

// The sides' teams are known: no name search, whatever teams the box text names, and the score stays.
TEST_F(ReportBoxTest, KnownSidesKeepTheirTeamsWhateverTheBoxTextNames) {
  p.session.game.Score[Side::Visitor] = 61;
  p.session.game.Score[Side::Home] = 58;
  p.session.possession.BoxFileName = "TempBox";
  ZQBOXTOOLS::SaveBoxScore(p, ZQBOXTOOLS::WriteBoxScoreText(p));
  const int v = p.teamSlots.SlotTeam[Side::Visitor], h = p.teamSlots.SlotTeam[Side::Home];
  reports::LoadReportLines(p, 5000, 160);
  const std::int16_t otherVisitor = h == 3 ? 4 : 3, otherHome = v == 4 ? 3 : 4;
  p.teamSlots.SlotTeam[Side::Visitor] = otherVisitor;
  p.teamSlots.SlotTeam[Side::Home] = otherHome;
  p.session.game.Score[Side::Visitor] = p.session.game.Score[Side::Home] = 0;
  p.reports.ReportType = ReportKind::Box;
  ZQSTATREPORT::PrepareBoxScore(p);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Visitor], otherVisitor);
  EXPECT_EQ(p.teamSlots.SlotTeam[Side::Home], otherHome);
  EXPECT_EQ(p.session.game.Score[Side::Visitor], 0);
  EXPECT_EQ(p.session.game.Score[Side::Home], 0);
}

}  // namespace
