#include "league/roster/roster_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/index.h"
#include "base/numtext.h"
#include "league/ratings/efficiency_rating.h"
#include "league/roster/roster_header.h"
#include "league/roster/roster_views.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "teams/default_salary.h"

namespace {

using base::Ix;

constexpr int kGridTeam = 9;
constexpr int kWideWindow = 14500;  // widths as the views give them

class RosterGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZQLOAD::FillMonthNames(p.phrases);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.league.Teams[kGridTeam].InUse = 1;
    p.league.Teams[kGridTeam].TeamType = "P";
    p.league.LeagueRules.ThreePointShot = 1;
    p.teamSlots.SlotIndex = TeamSlot{1};
    p.teamSlots.SlotTeam[TeamSlot{1}] = kGridTeam;
    p.teamSlots.CurrentTeam = kGridTeam;
    p.settings.QXsetup.RosterDisplayOption = 1;
  }
  PlayerRecord& Add(int place, const std::string& last) {
    PlayerRecord& pl = p.teamSlots.Player(TeamSlot{1}, place);
    pl.TeamNumber = kGridTeam;
    pl.FirstName = "  Al";
    pl.LastName = last;
    pl.BaseYear = 2012;
    pl.PrimaryPosition = 1;
    return pl;
  }
  std::string Status(int place) { return ZQROSTER::StatusText(p, TeamSlot{1}, place); }
  // The grid of tab `tab` captioned `caption` for the players added.
  ZQROSTER::RosterGridModel Fill(int tab, const std::string& caption) {
    ZQROSTER::ListRosterCandidates(p, TeamSlot{1}, kGridTeam);
    ZQROSTER::RosterGridModel grid;
    ZQROSTER::FillRosterGrid(p, TeamSlot{1}, kGridTeam, grid, tab, ZQROSTER::ViewForCaption(caption),
                             kWideWindow, false);
    return grid;
  }
  std::vector<std::string> Column(const ZQROSTER::RosterGridModel& grid, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < grid.Rows(); ++r) out.push_back(grid.Text(r, col));
    return out;
  }
  Program p;
};

TEST_F(RosterGridTest, StatusRulesEachLaterOneWins) {
  PlayerRecord& pl = Add(1, "Smith");
  EXPECT_EQ(Status(1), "");
  p.teamSlots.PlayerInactive[TeamSlot{1}][1] = 1;
  EXPECT_EQ(Status(1), "NA");
  pl.Availability = 99;
  EXPECT_EQ(Status(1), "IA");
  p.session.possession.InjuredInGame[Side::Visitor][1] = 1;
  EXPECT_EQ(Status(1), "Inj");
  pl.SuspensionGames = 3;
  EXPECT_EQ(Status(1), "Susp-3");
  p.session.possession.EjectedInGame[Side::Visitor][1] = 1;
  EXPECT_EQ(Status(1), "Susp");
  pl.InjuryReturnMonth = 5;
  pl.InjuryReturnDay = 15;
  EXPECT_EQ(Status(1), "Jan 15");
  pl.InjuryQuestionable = 1;
  EXPECT_EQ(Status(1), "Jan 15?");
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_EQ(Status(1), "Jan 15?");
  p.session.flags.GameType = GameType::League;
  EXPECT_EQ(Status(1), "Susp");
}

// A return month past the twelve of the season, as a damaged player record holds it, has no name.
TEST_F(RosterGridTest, AReturnMonthPastTwelveHasNoName) {
  PlayerRecord& pl = Add(1, "Smith");
  pl.InjuryReturnMonth = 200;
  pl.InjuryReturnDay = 3;
  EXPECT_EQ(Status(1), " 3");
}

TEST_F(RosterGridTest, UsageMarksByGamesMinutesAndExemptions) {
  RulesRecord& rules = p.league.LeagueRules;
  rules.UsagePenalties = 1;
  for (int k = 1; k <= 3; ++k) {
    rules.UsageGamesLevels[k] = static_cast<std::uint8_t>(10 * k);
    rules.UsageMinutesLevels[k] = static_cast<std::uint8_t>(10 * k);
  }
  PlayerRecord& pl = Add(1, "Smith");
  pl.Stats[kRealSet].Games = 50;
  pl.Stats[kReplaySet].Games = 62;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 2);
  pl.Stats[kRealSet].Minutes = 1000;
  pl.Stats[kReplaySet].Minutes = 1290;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 2);
  // The game's playing time is in tenths of a second: 6000 is 10 minutes, 1300 in all (at 60 to a minute
  // it would count 100 minutes and show three marks).
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 6000), 2);
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 6060), 3);
  rules.MinutesPerGameExemption = 21;  // 1290 / 62 = 20.8 minutes a game
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 0);
  rules.MinutesPerGameExemption = 0;
  rules.UsageGamesExemption = 50;  // 50 real games: no games test
  rules.UsageMinutesExemption = 10;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 0);
  rules.UsageGamesExemption = 0;
  pl.Stats[kRealSet].Games = 0;
  pl.Stats[kRealSet].Minutes = 0;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 0);
  pl.Stats[kRealSet].Games = 50;
  p.session.flags.GameInProgress = true;
  p.session.flags.GameType = GameType::Exhibition;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 0);
  rules.UsagePenalties = 0;
  p.session.flags.GameInProgress = false;
  EXPECT_EQ(ZQROSTER::UsageWarningLevel(p, pl, 0), 0);
}

TEST_F(RosterGridTest, RowsHoldPlaceStatusNameAndSeason) {
  Add(2, "Brown").SecondaryPosition = 2;
  PlayerRecord& jones = Add(5, "Jones ");
  jones.SpotPosition = 5;
  jones.SecondaryPosition = 3;
  p.teamSlots.PlayerInactive[TeamSlot{1}][5] = 1;
  const auto grid = Fill(3, "Ratings");
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(grid.Cells[0][0], "2");
  EXPECT_EQ(grid.Cells[1][0], "5");
  EXPECT_EQ(grid.Cells[1][1], "NA");
  EXPECT_EQ(grid.Cells[1][2], "Jones, Al");
  EXPECT_EQ(grid.Cells[1][3], " 2012 ");
  EXPECT_EQ(p.teamSlots.Player(TeamSlot{1}, 2).FirstName.str(), "Al             ");  // stored back trimmed
  EXPECT_EQ(grid.HeaderTitles[2], "Player");
  EXPECT_EQ(grid.HeaderTitles[3], "Year");
  EXPECT_EQ(grid.HeaderWidths, grid.ColWidths);
  EXPECT_EQ(p.roster.RosterRowCount, 2);
  EXPECT_EQ(ZQROSTER::PositionText(p, jones), "PG-SF-C");
}

// With only active players listed, the row count stays that of the team's players, and the order past
// the rows shown keeps what the count listed there.
TEST_F(RosterGridTest, HiddenInactivePlayersLeaveTheRowCountAndTheOrderPastTheRows) {
  Add(1, "Able");
  Add(2, "Baker");
  Add(3, "Cole");
  p.teamSlots.PlayerInactive[TeamSlot{1}][2] = 1;
  p.settings.QXsetup.RosterDisplayOption = 0;
  const auto grid = Fill(0, "Real");
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(p.roster.RosterRowCount, 3);
  EXPECT_EQ(p.roster.RosterOrder[1], 1);
  EXPECT_EQ(p.roster.RosterOrder[2], 3);
  EXPECT_EQ(p.roster.RosterOrder[3], 3);
}

TEST_F(RosterGridTest, ATeamWithNoPlayerRowKeepsTheTitleRowAndOrdersPlaceZero) {
  Add(1, "Able");
  p.teamSlots.PlayerInactive[TeamSlot{1}][1] = 1;
  p.settings.QXsetup.RosterDisplayOption = 0;
  const auto grid = Fill(0, "Real");
  EXPECT_TRUE(grid.NoPlayerRow());
  EXPECT_EQ(p.roster.RosterRowCount, 1);
  EXPECT_EQ(p.roster.RosterOrder[1], 0);
}

TEST_F(RosterGridTest, EachTabSortsByItsStoredColumnAndDirection) {
  Add(1, "Able").Stats[kRealSet].Games = 9;
  Add(2, "Baker").Stats[kRealSet].Games = 10;
  Add(3, "Cole").Stats[kRealSet].Games = 2;
  SetupRecord& s = p.settings.QXsetup;
  s.RosterSortColumnA[0] = 6;  // "G"
  s.RosterSortColumnB[0] = 2;
  auto grid = Fill(0, "Real");
  EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"Baker, Al", "Able, Al", "Cole, Al"}));
  EXPECT_EQ(grid.SortColumn, 6);
  EXPECT_EQ(p.roster.RosterOrder[1], 2);
  EXPECT_EQ(p.roster.RosterOrder[3], 3);
  s.RosterSortColumnB[0] = 1;
  grid = Fill(0, "Real");
  EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"Cole, Al", "Able, Al", "Baker, Al"}));
  // A column past the view's last, and a blank direction of a fresh settings record.
  s.RosterSortColumnA[0] = 40;
  s.RosterSortColumnB[0] = ' ';
  grid = Fill(0, "Real");
  EXPECT_EQ(Column(grid, 0), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(s.RosterSortColumnA[0], 0);
  EXPECT_EQ(s.RosterSortColumnB[0], 1);
}

TEST_F(RosterGridTest, TitlesAndWidthsAreFinishedAndScaled) {
  Add(1, "Able");
  ZQROSTER::ListRosterCandidates(p, TeamSlot{1}, kGridTeam);
  ZQROSTER::RosterGridModel grid;
  ZQROSTER::FillRosterGrid(p, TeamSlot{1}, kGridTeam, grid, 0, ZQROSTER::ViewForCaption("Real"),
                           2 * kWideWindow, true);
  EXPECT_EQ(grid.HeaderTitles[8], "   FG%");
  EXPECT_EQ(grid.HeaderTitles[4], "  Pos");
  EXPECT_EQ(grid.HeaderTitles[2], "Player");
  EXPECT_EQ(grid.ColWidths[8], 900);
  EXPECT_EQ(grid.ColWidths[3], 940);
  EXPECT_EQ(grid.ColWidths[4], 1450);
  p.league.LeagueRules.ThreePointShot = 0;
  grid = Fill(1, "Real/48");
  EXPECT_EQ(grid.ColWidths[9], 0);     // "3P%"
  EXPECT_EQ(grid.ColWidths[12], 410);  // "3PA" stays
  EXPECT_EQ(grid.ColWidths[3], 0);     // one season
  EXPECT_EQ(grid.HeaderTitles[9], "   3P%");
}

TEST_F(RosterGridTest, TheRealViewsCells) {
  PlayerRecord& pl = Add(1, "Able");
  pl.HeightFeet = 6;
  pl.HeightInches = 7;
  StatLine& s = pl.Stats[kRealSet];
  s.Games = 1;
  s.Minutes = 24;
  s.FieldGoalsAttempted = 11;
  s.FieldGoalsMade = 5;
  s.ThreesAttempted = 4;
  s.ThreesMade = 2;
  s.FreeThrowsAttempted = 3;
  s.FreeThrowsMade = 3;
  s.Rebounds = 7;
  auto grid = Fill(0, "Real");
  EXPECT_EQ(grid.Cells[0],
            (std::vector<std::string>{"1", "", "Able, Al", " 2012 ", "PG", "6-7", "1", "24", ".455", ".500",
                                      "1.000", "7", "0", "0", "0", "0", "0", "15.0"}));
  grid = Fill(1, "Real/48");
  EXPECT_EQ(grid.Cells[0][7], "24.0");
  EXPECT_EQ(grid.Cells[0][11], "22.0");
  EXPECT_EQ(grid.Cells[0][20], "30.0");
  EXPECT_EQ(grid.Cells[0][15], "0.0");
  // The rules that hide the real statistics show the replay line.
  p.league.LeagueRules.HideRealStats = 1;
  grid = Fill(0, "Real");
  EXPECT_EQ(grid.Cells[0][6], "0");
  EXPECT_EQ(grid.Cells[0][8], ".000");
  EXPECT_EQ(grid.Cells[0][17], "0.0");
  EXPECT_EQ(grid.Cells[0][5], "6-7");
}

TEST_F(RosterGridTest, TheReplayViewsAveragesAndEmptyCells) {
  PlayerRecord& pl = Add(1, "Able");
  Add(2, "Baker").Stats[kRealSet].Games = 40;  // no replay games
  StatLine& s = pl.Stats[kReplaySet];
  s.Games = 2;
  s.Minutes = 45;
  s.FieldGoalsAttempted = 22;
  s.FieldGoalsMade = 10;
  s.FreeThrowsAttempted = 4;
  s.FreeThrowsMade = 3;
  s.ThreesMade = 0;
  s.PersonalFouls = 5;
  p.league.LeagueRules.HideRealStats = 1;  // changes nothing here
  const auto grid = Fill(2, "Replay");
  EXPECT_EQ(grid.Cells[0],
            (std::vector<std::string>{"1", "", "Able, Al", " 2012 ", "PG", "", "2", "22.5", ".455", "",
                                      ".750", "0.0", "0.0", "0.0", "0.0", "0.0", "2.5", "11.5"}));
  EXPECT_EQ(grid.Cells[1], (std::vector<std::string>{"2", "", "Baker, Al", " 2012 ", "PG", "", "", "", "", "",
                                                     "", "", "", "", "", "", "", ""}));
  EXPECT_EQ(grid.HeaderTitles[9], "   3P%");
  EXPECT_EQ(grid.ColWidths[16], 450);
}

TEST_F(RosterGridTest, TheHighsViewShowsTheReplaySeasonsHighs) {
  PlayerRecord& pl = Add(1, "Able");
  pl.Stats[kReplaySet].Games = 3;
  StatLine h{};
  h.Minutes = 40;
  h.FieldGoalsMade = 5;
  h.ThreesMade = 2;
  h.FreeThrowsMade = 3;
  pl.Highs[2] = h;
  pl.PointsHigh[2] = static_cast<std::uint8_t>(h.Points());
  Add(2, "Baker").Highs[2] = h;  // highs without replay games are not shown
  p.league.LeagueRules.ThreePointShot = 0;
  const auto grid = Fill(8, "Highs");
  EXPECT_EQ(grid.Cells[0], (std::vector<std::string>{"1", "", "Able, Al", " 2012 ", "PG", "40", "5", "0", "2",
                                                     "0", "3", "0", "0", "0", "0", "0", "0", "0", "15"}));
  EXPECT_EQ(grid.Cells[1][5], "");
  EXPECT_EQ(grid.Cells[1][18], "");
  EXPECT_EQ(grid.ColWidths[8], 0);         // "F3M"
  EXPECT_EQ(grid.ColWidths[9], 0);         // "F3A"
  EXPECT_EQ(grid.HeaderTitles[4], "Pos");  // no two-blank prefix on this tab
}

TEST_F(RosterGridTest, TheRatingsAndOffenseViewsCells) {
  const int offense[] = {45, 44, 0, 120};
  const char* shown[] = {"5", "4", "0", "10"};
  for (int i = 0; i < 4; ++i) {
    PlayerRecord& pl = Add(i + 1, "P" + std::to_string(i));
    pl.OffenseRating = static_cast<std::uint8_t>(offense[i]);
    pl.PassingRating = static_cast<std::uint8_t>(10 + i);
    pl.OffReboundRating = 25;
    pl.DurabilityRating = 6;
  }
  p.league.LeagueRules.UniversalDurability = 3;
  auto grid = Fill(3, "Ratings");
  ASSERT_EQ(grid.Rows(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(grid.Cells[Ix(i)][5], shown[i]) << offense[i];
  EXPECT_EQ(grid.Cells[0][11], "10");
  EXPECT_EQ(grid.Cells[1][11], "10+");
  EXPECT_EQ(grid.Cells[0][20], "10+");
  EXPECT_EQ(grid.Cells[0][14], "3(6)");
  EXPECT_EQ(grid.HeaderTitles[22], "Overall");
  EXPECT_EQ(grid.ColWidths[2], 1700);
  PlayerRecord copy = p.teamSlots.Player(TeamSlot{1}, 1);
  EXPECT_EQ(
      grid.Cells[0][22],
      numtext::Format(zqratings::DefaultSALARY(p, copy, zqratings::RatingSource::Player, false), "##.0"));
  EXPECT_EQ(numtext::Format(0.4, "##.0"), ".4");
  p.league.LeagueRules.UniversalDurability = 0;
  grid = Fill(4, "Offense");
  EXPECT_EQ(grid.Cols(), 15);
  EXPECT_EQ(grid.Cells[3][5], "10");
  EXPECT_EQ(grid.Cells[1][11], "10+");
  // Hidden real statistics leave the rating cells empty.
  p.league.LeagueRules.HideRealStats = 1;
  grid = Fill(3, "Ratings");
  EXPECT_EQ(grid.Cells[0][4], "PG");
  EXPECT_EQ(grid.Cells[0][5], "");
  EXPECT_EQ(grid.Cells[0][22], "");
}

TEST_F(RosterGridTest, TheRatingsViewNarrowsTheNameColumnBesideTheSeason) {
  Add(1, "Able");
  ZQROSTER::ListRosterCandidates(p, TeamSlot{1}, kGridTeam);
  ZQROSTER::RosterGridModel grid;
  ZQROSTER::FillRosterGrid(p, TeamSlot{1}, kGridTeam, grid, 3, ZQROSTER::ViewForCaption("Ratings"),
                           kWideWindow, true);
  EXPECT_EQ(grid.ColWidths[2], 1400);
  ZQROSTER::FillRosterGrid(p, TeamSlot{1}, kGridTeam, grid, 5, ZQROSTER::ViewForCaption("Defense"),
                           kWideWindow, true);
  EXPECT_EQ(grid.ColWidths[2], 1700);
}

TEST_F(RosterGridTest, TheDefenseViewsOverallDefenceAtTheListedPositions) {
  PlayerRecord& a = Add(1, "Able");
  a.ManDefense = 6;
  a.InsideDefense = 8;
  PlayerRecord& b = Add(2, "Baker");
  b.ManDefense = 6;
  b.InsideDefense = 8;
  b.SecondaryPosition = 2;
  PlayerRecord& c = Add(3, "Cole");
  c.ManDefense = 4;
  c.InsideDefense = 9;
  c.SpotPosition = 5;
  PlayerRecord& d = Add(4, "Dunn");
  d.PrimaryPosition = 0;
  auto grid = Fill(5, "Defense");
  EXPECT_EQ(std::vector<std::string>(grid.Cells[0].begin() + 8, grid.Cells[0].end()),
            (std::vector<std::string>{"6.1", "", "", "", ""}));
  EXPECT_EQ(std::vector<std::string>(grid.Cells[1].begin() + 8, grid.Cells[1].end()),
            (std::vector<std::string>{"6.1", "6.0", "", "", ""}));
  EXPECT_EQ(grid.Cells[2][12], "6.9");
  EXPECT_EQ(std::vector<std::string>(grid.Cells[3].begin() + 8, grid.Cells[3].end()),
            (std::vector<std::string>{"", "", "", "", ""}));
  EXPECT_EQ(grid.HeaderTitles[8], "   Man-PG");
  p.settings.PositionAbbrev = {"", "G", "G", "F", "F", "C"};
  grid = Fill(5, "Defense");
  EXPECT_EQ(grid.HeaderTitles[8], "    Man-G");
  EXPECT_EQ(grid.HeaderTitles[11], "    Man-F");
}

TEST_F(RosterGridTest, TheInfoViewsYearInTheLeague) {
  struct Case {
    int debut, season, age;
    const char* shown;
  } cases[] = {{2010, 2015, 30, "6"}, {2015, 2015, 22, "   R"}, {2015, 2015, 27, "1"}, {0, 2015, 22, "   R"},
               {0, 2015, 30, "0"},    {0, 2015, 0, "   R"},     {2016, 2015, 30, "0"}};
  int place = 0;
  for (const Case& c : cases) {
    ++place;
    PlayerRecord& pl = Add(place, "P" + std::to_string(place));
    pl.DebutYear = static_cast<std::int16_t>(c.debut);
    pl.BaseYear = static_cast<std::int16_t>(c.season);
    pl.Age = static_cast<std::uint8_t>(c.age);
  }
  PlayerRecord& college = Add(++place, "Z");
  college.PlayerType = "C";
  college.CollegeYear = "Jr";
  college.DebutYear = 2010;
  const auto grid = Fill(7, "Info");
  for (int r = 0; r < 7; ++r) EXPECT_EQ(grid.Cells[Ix(r)][9], cases[r].shown) << r;
  EXPECT_EQ(grid.Cells[7][9], "Jr");
  EXPECT_EQ(grid.Cells[5][7], "");  // age 0
  EXPECT_EQ(grid.Cells[0][7], "30");
}

TEST_F(RosterGridTest, TheInfoViewsHeightSalaryAndTexts) {
  PlayerRecord& a = Add(1, "Able");
  a.HeightFeet = 6;
  a.HeightInches = 11;
  a.Salary = 1500;
  a.RealSalary = 900;
  a.College = "State";
  a.UniformNumber = "7";
  PlayerRecord& b = Add(2, "Baker");
  b.HeightFeet = 7;
  b.HeightInches = 0;
  b.Salary = 3000000;  // three billion: past 32 bits once times 1000
  PlayerRecord& c = Add(3, "Cole");
  c.HeightInches = 5;
  c.PrimaryPosition = 3;
  c.SpotPosition = 5;
  p.settings.QXsetup.RosterSortColumnA[7] = 5;  // by height
  auto grid = Fill(7, "Info");
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"", "6-11", "7-0"}));
  EXPECT_EQ(Column(grid, 12), (std::vector<std::string>{"0", "1,500,000", "3,000,000,000"}));
  EXPECT_EQ(Column(grid, 13), (std::vector<std::string>{"0", "1500", "3000000"}));
  EXPECT_EQ(grid.Cells[0][4], "SF-C");
  EXPECT_EQ(grid.Cells[1][6], "0");
  EXPECT_EQ(grid.Cells[1][8], "7 ");
  EXPECT_EQ(grid.Cells[1][10], " State                    ");
  EXPECT_EQ(grid.ColWidths[13], 0);
  p.league.LeagueRules.SalaryValue = 1;
  grid = Fill(7, "Info");
  EXPECT_EQ(grid.Cells[1][12], "900,000");
}

TEST_F(RosterGridTest, TheSpecialViewsMeasures) {
  PlayerRecord& pl = Add(1, "Able");
  StatLine& s = pl.Stats[kRealSet];
  s.Minutes = 96;
  s.FieldGoalsAttempted = 10;
  s.FieldGoalsMade = 5;
  s.ThreesAttempted = 4;
  s.ThreesMade = 2;
  s.FreeThrowsAttempted = 4;
  s.FreeThrowsMade = 3;
  s.Rebounds = 4;
  Add(2, "Baker").Stats[kRealSet].FieldGoalsAttempted = 1;  // one miss and nothing else
  const auto grid = Fill(6, "Special");
  // Tendex (15 - 5 - 0.5 + 4) / 2; effective (5 + 1) / 10; 15 / 10; 3 / 6; 40.0; 15 / 96 * 36.
  EXPECT_EQ(std::vector<std::string>(grid.Cells[0].begin() + 4, grid.Cells[0].end() - 1),
            (std::vector<std::string>{"PG", "6.8", ".600", "1.500", ".500", "40.0", "5.6"}));
  EXPECT_EQ(grid.Cells[1][5], "-1.0");
  EXPECT_EQ(grid.Cells[1][10], "0.0");
  EXPECT_EQ(grid.Cells[0][11], numtext::Format(zqratings::CalculatePlayerPer(p, TeamSlot{1}, 1)[1], "#0.0"));
  EXPECT_EQ(grid.HeaderTitles[11], "        PER");
}

TEST_F(RosterGridTest, TheStatusViewsDatesSortAsNumbersAndShowAsText) {
  p.settings.InjuryNames[4] = "Sprained Ankle";
  p.settings.InjuryNames[5] = "Cut";
  PlayerRecord& a = Add(1, "Able");
  a.AvailableStartMonth = 11;
  a.AvailableStartDay = 1;
  a.AvailableEndMonth = 8;
  a.AvailableEndDay = 31;
  a.InjuryReturnMonth = 5;
  a.InjuryReturnDay = 15;
  a.InjuryQuestionable = 1;
  a.InjuryType = 4;
  PlayerRecord& b = Add(2, "Baker");
  b.AvailableStartMonth = 2;
  b.AvailableStartDay = 15;
  b.InjuryType = 4;  // no return month: no text
  PlayerRecord& c = Add(3, "Cole");
  c.AvailableStartMonth = 3;
  c.InjuryReturnMonth = 5;
  c.InjuryReturnDay = 2;
  c.InjuryType = 5;  // a name of fewer than three letters is left out
  c.SuspensionGames = 2;
  p.teamSlots.MinutesTarget[TeamSlot{1}][1] = 4800;
  p.teamSlots.RestTarget[TeamSlot{1}][1] = 1500;
  p.settings.QXsetup.RosterSortColumnA[10] = 5;  // by start
  auto grid = Fill(10, "Status");
  EXPECT_EQ(Column(grid, 2), (std::vector<std::string>{"Baker, Al", "Cole, Al", "Able, Al"}));
  EXPECT_EQ(Column(grid, 5), (std::vector<std::string>{"Oct 15", "Nov 0", "Jul 1"}));
  EXPECT_EQ(Column(grid, 7), (std::vector<std::string>{"", "Suspended-2", "Jan 15? (Sprained Ankle)"}));
  EXPECT_EQ(grid.Cells[2][6], "Apr 31");
  EXPECT_EQ(grid.Cells[0][6], " 0");
  EXPECT_EQ(grid.Cells[2][8], "8.0");
  EXPECT_EQ(grid.Cells[2][9], "2.5");
  EXPECT_EQ(grid.ColWidths[10], 0);
  p.session.flags.GameInProgress = true;
  p.session.game.Energy[Side::Visitor][1] = 100;
  grid = Fill(10, "Status");
  EXPECT_EQ(grid.ColWidths[10], 500);
  EXPECT_EQ(grid.Cells[2][10], "100%");
}

// With no player shown, the single row's empty place reads as place 0, whose record gives the texts.
TEST_F(RosterGridTest, TheStatusViewsEmptyRowShowsTheDatesOfPlaceZero) {
  PlayerRecord& none = p.teamSlots.Player(TeamSlot{1}, 0);
  none.AvailableStartMonth = 2;
  none.AvailableStartDay = 3;
  none.AvailableEndMonth = 12;
  none.AvailableEndDay = 31;
  none.SuspensionGames = 1;
  const auto grid = Fill(10, "Status");
  ASSERT_TRUE(grid.NoPlayerRow());
  EXPECT_EQ(std::vector<std::string>(grid.Cells[0].begin() + 5, grid.Cells[0].begin() + 8),
            (std::vector<std::string>{"Oct 3", "Aug 31", "Suspended-1"}));
}

// Month and injury bytes past their tables, as a damaged record holds them, have no names.
TEST_F(RosterGridTest, TheStatusViewReadsNoNamePastTheTables) {
  PlayerRecord& a = Add(1, "Able");
  a.AvailableStartMonth = 13;
  a.AvailableStartDay = 4;
  a.InjuryReturnMonth = 250;
  a.InjuryReturnDay = 9;
  a.InjuryType = 250;
  const auto grid = Fill(10, "Status");
  EXPECT_EQ(grid.Cells[0][5], " 4");
  EXPECT_EQ(grid.Cells[0][7], " 9");
}

TEST_F(RosterGridTest, TheUsageViewsSharesAndPace) {
  TeamRecord& team = p.league.Teams[kGridTeam];
  team.Wins = 30;
  team.Losses = 11;
  p.league.ScheduleCount = 82;
  for (int g = 1; g <= 82; ++g) p.league.Schedule[Ix(g)].Teams[g % 2 + 1] = kGridTeam;
  PlayerRecord& a = Add(1, "Able");
  a.Stats[kReplaySet].Games = 41;
  a.Stats[kRealSet].Games = 82;
  a.Stats[kReplaySet].Minutes = 1000;
  a.Stats[kRealSet].Minutes = 2000;
  Add(2, "Baker").Stats[kReplaySet].Games = 3;  // no real games
  auto grid = Fill(9, "Usage");
  EXPECT_EQ(std::vector<std::string>(grid.Cells[0].begin() + 5, grid.Cells[0].end()),
            (std::vector<std::string>{"41", "82", "50.0", "100.0", "1000", "2000", "50.0", "100.0"}));
  EXPECT_EQ(grid.Cells[1][7], "0.0");
  EXPECT_EQ(grid.Cells[1][8], "");
  team.Wins = 0;
  team.Losses = 0;
  grid = Fill(9, "Usage");
  EXPECT_EQ(grid.Cells[0][8], "50.0");
  p.league.LeagueRules.HideRealStats = 1;
  grid = Fill(9, "Usage");
  EXPECT_EQ(std::vector<std::string>(grid.Cells[0].begin() + 5, grid.Cells[0].end()),
            (std::vector<std::string>{"41", "", "0.0", "", "1000", "", "50.0", "50.0"}));
}

}  // namespace
