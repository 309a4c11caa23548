#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/index.h"
#include "base/paths.h"
#include "postgame/box_files.h"
#include "postgame/box_tools.h"
#include "storage/builtin_phrases.h"
#include "storage/report_output/report_kind.h"
#include "support/fixture_league.h"

namespace {

using fixture_league::FixtureLeagueTest;

using base::Ix;

// A finished league game of the fixture league, Atlanta (10-5) at Boston (7-8), 29 to 32, with every
// figure of the box set by hand.
class BoxTextTest : public FixtureLeagueTest {
 protected:
  struct Line {
    int place;
    std::int32_t tenths;
    int fgm, fga, tpm, tpa, ftm, fta, oreb, reb, ast, to, stl, blk, pf, plusMinus;
  };

  BoxTextTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    p.settings.QXsetup.BoxPlusMinus = 1;
    p.settings.QXsetup.BoxGameScore = 1;
    p.session.flags.GameType = GameType::League;
    p.session.game.GameOver = true;
    p.session.game.CurrentMonthOrder = 7;
    p.session.game.CurrentDay = 14;
    p.session.game.CurrentYear = 2021;
    p.session.game.Period = 4;
    teamOf(Side::Visitor).Abbreviation = "ATL";
    teamOf(Side::Home).Abbreviation = "BOS";
    teamOf(Side::Home).ArenaName = "Boston Garden";
    teamOf(Side::Visitor).Wins = 10;
    teamOf(Side::Visitor).Losses = 5;
    teamOf(Side::Home).Wins = 7;
    teamOf(Side::Home).Losses = 8;
    const int periods[3][5] = {{}, {0, 8, 6, 7, 8}, {0, 7, 9, 8, 8}};
    for (Side side : kSides) {
      for (int period = 1; period <= 4; ++period)
        p.session.game.PeriodScores[side][Ix(period)] = periods[SideNumber(side)][period];
      for (int slot = 1; slot <= 5; ++slot) p.session.flow.StartingLineup[side][Ix(slot)] = slot;
      for (int place = 1; place <= 30; ++place) {
        PlayerRecord& r = player(side, place);
        r.Stats[kGameSet] = StatLine{};
        for (auto* counter :
             {&r.InsideAttempts, &r.InsideMade, &r.PlayThreeAttempts, &r.PlayThreeMade, &r.PutbackAttempts,
              &r.PutbackMade, &r.DriveAttempts, &r.DriveMade, &r.FastbreakThreeAttempts,
              &r.FastbreakThreeMade, &r.OutsideAttempts, &r.OutsideMade, &r.FastbreakAttempts,
              &r.FastbreakMade, &r.PutbackThreeAttempts, &r.PutbackThreeMade}) {
          (*counter)[kGameSet] = 0;
        }
        if (place >= 8) p.teamSlots.PlayerInactive[side][Ix(place)] = 1;
      }
    }
    p.session.game.Score[Side::Visitor] = 29;
    p.session.game.Score[Side::Home] = 32;
    Set(Side::Visitor, {1, 18000, 5, 10, 1, 3, 2, 2, 1, 4, 6, 2, 1, 0, 3, 5});
    Set(Side::Visitor, {2, 17405, 4, 8, 0, 0, 0, 1, 2, 6, 1, 1, 0, 2, 2, 0});
    Set(Side::Visitor, {3, 14455, 0, 3, 0, 2, 0, 0, 0, 1, 0, 0, 0, 0, 1, -3});
    Set(Side::Visitor, {4, 12000, 2, 2, 0, 0, 1, 2, 0, 0, 0, 1, 0, 0, 0, 2});
    Set(Side::Visitor, {5, 125, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    Set(Side::Visitor, {6, 7200, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 6, -1});
    Set(Side::Home, {1, 28800, 6, 12, 2, 4, 4, 4, 0, 5, 3, 1, 2, 0, 1, 4});
    Set(Side::Home, {2, 28800, 3, 5, 0, 1, 0, 0, 1, 3, 2, 0, 0, 1, 2, 4});
    Set(Side::Home, {3, 28800, 1, 4, 0, 0, 1, 2, 2, 7, 0, 2, 1, 0, 4, 4});
    Set(Side::Home, {4, 28800, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
    Set(Side::Home, {5, 28800, 2, 3, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 4});
    p.session.game.PlayingTime[Side::Home][7] =
        20;  // two seconds on court: no row, and not among those who did not play
    // Shot types: Barker's putbacks, Fenwick's fastbreak three, Ellery's drives of Boston.
    player(Side::Visitor, 2).InsideAttempts[kGameSet] = 6;
    player(Side::Visitor, 2).InsideMade[kGameSet] = 3;
    player(Side::Visitor, 2).PutbackAttempts[kGameSet] = 2;
    player(Side::Visitor, 2).PutbackMade[kGameSet] = 1;
    player(Side::Visitor, 6).FastbreakThreeAttempts[kGameSet] = 1;
    player(Side::Visitor, 6).FastbreakThreeMade[kGameSet] = 1;
    player(Side::Home, 5).DriveAttempts[kGameSet] = 3;
    player(Side::Home, 5).DriveMade[kGameSet] = 2;
    p.session.booking.FastbreakPoints[Side::Visitor] = 3;
    p.session.possession.LargestLead = {4, 6};
    p.session.booking.TeamRebounds = {2, 1};
    p.session.booking.TeamTurnovers[Side::Visitor] = 1;
    p.session.booking.LeadChanges = 3;
    p.session.booking.TimesTied = 2;
    p.session.possession.TechnicalNotes = "Carver, ";
    p.session.narration.FlagrantNotes = "Fenwick, ";
    p.session.notes.InjuryNotes = "Ellery, ";
  }

  // A player's game line and time; his two-point shots inside and his threes from called threes.
  void Set(Side side, const Line& l) {
    PlayerRecord& r = player(side, l.place);
    StatLine s{};
    s.FieldGoalsMade = static_cast<std::int16_t>(l.fgm);
    s.FieldGoalsAttempted = static_cast<std::int16_t>(l.fga);
    s.ThreesMade = static_cast<std::int16_t>(l.tpm);
    s.ThreesAttempted = static_cast<std::int16_t>(l.tpa);
    s.FreeThrowsMade = static_cast<std::int16_t>(l.ftm);
    s.FreeThrowsAttempted = static_cast<std::int16_t>(l.fta);
    s.OffensiveRebounds = static_cast<std::int16_t>(l.oreb);
    s.Rebounds = static_cast<std::int16_t>(l.reb);
    s.Assists = static_cast<std::int16_t>(l.ast);
    s.Turnovers = static_cast<std::int16_t>(l.to);
    s.Steals = static_cast<std::int16_t>(l.stl);
    s.BlockedShots = static_cast<std::int16_t>(l.blk);
    s.PersonalFouls = static_cast<std::int16_t>(l.pf);
    r.Stats[kGameSet] = s;
    p.session.game.PlayingTime[side][Ix(l.place)] = l.tenths;
    p.session.booking.GamePlusMinus[side][Ix(l.place)] = static_cast<std::int16_t>(l.plusMinus);
    ShotTypes(side, l.place, l.fga - l.tpa, l.fgm - l.tpm);
    r.PlayThreeAttempts[kGameSet] = static_cast<std::int16_t>(l.tpa);
    r.PlayThreeMade[kGameSet] = static_cast<std::int16_t>(l.tpm);
  }
  void ShotTypes(Side side, int place, int insideAttempts, int insideMade) {
    player(side, place).InsideAttempts[kGameSet] = static_cast<std::int16_t>(insideAttempts);
    player(side, place).InsideMade[kGameSet] = static_cast<std::int16_t>(insideMade);
  }

  std::vector<std::string> ReportRows() {
    return postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"));
  }
};

TEST_F(BoxTextTest, TheBoxTextOfAFinishedGameIsLaidOutColumnByColumn) {
  // Ellery of Boston drives (2 of 3) rather than shooting inside; Fenwick's three is a fastbreak three.
  player(Side::Home, 5).InsideAttempts[kGameSet] = 0;
  player(Side::Home, 5).InsideMade[kGameSet] = 0;
  player(Side::Visitor, 6).PlayThreeAttempts[kGameSet] = 0;
  player(Side::Visitor, 6).PlayThreeMade[kGameSet] = 0;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const std::vector<std::string> expected = {
      // The computer's date follows at column 75.
      " March 14, 2021                   Boston Garden                           ",
      "",
      "                                1   2   3   4   T",
      " Atlanta        10-6            8   6   7   8  29",
      " Boston         8-8             7   9   8   8  32",
      "",
      " Atlanta        Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts    +/-    GS",
      " Abbott        30:00   5-10   1-3    2-2    1-4    6  2  1  0  3  13     +5  11.6",
      " Barker        29:00   4-8    0-0    0-1    2-6    1  1  0  2  2   8      0   6.5",
      " Carver        24:05   0-3    0-2    0-0    0-1    0  0  0  0  1   0     -3  -2.2",
      " Dalton        20:00   2-2    0-0    1-2    0-0    0  1  0  0  0   5     +2   3.0",
      " Ellery         0:12   0-0    0-0    0-0    0-0    0  0  0  0  0   0      0   0.0",
      "  Fenwick      12:00   1-1    1-1    0-0    0-0    0  0  0  0  6   3     -1   0.3",
      "  TOTAL               12-24   2-6    3-5    3-11   7  4  1  2 12  29     -3  26.4",
      "                      .500   .333   .600",
      "",
      " Boston         Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts    +/-    GS",
      " Abbott        48:00   6-12   2-4    4-4    0-5    3  1  2  0  1  18     +4  16.2",
      " Barker        48:00   3-5    0-1    0-0    1-3    2  0  0  1  2   6     +4   6.3",
      " Carver        48:00   1-4    0-0    1-2    2-7    0  2  1  0  4   3     +4   0.5",
      " Dalton        48:00   0-1    0-0    0-0    0-0    0  0  0  0  0   0     +4  -0.7",
      " Ellery        48:00   2-3    0-0    1-1    0-0    0  0  0  0  0   5     +4   3.7",
      "  TOTAL               12-25   2-5    6-7    3-15   5  3  3  1  7  32     +3  33.5",
      "                      .480   .400   .857",
      "",
      " Shooting       ATL    BOS",
      " Inside         9-16   8-17",
      " Outside        0-0    0-0",
      " Three          1-5    2-5",
      " Drive          0-0    2-3",
      " Off-Reb(2)     1-2    0-0",
      " Off-Reb(3)     0-0    0-0",
      " Fastbreak(2)   0-0    0-0",
      " Fastbreak(3)   1-1    0-0",
      " Fastbreak Pts   3      0",
      " Bench           3      0",
      " Second Chance   2      0",
      " Paint          20     20",
      " Biggest Lead    4      6",
      " Team Rebounds   2      1",
      " Team Turnovers  1      0",
      "",
      "",
      " Lead Changes: 3 Ties: 2",
      " Technicals: Carver",
      " Flagrant Fouls: Fenwick",
      " Injuries: Ellery",
      " DNP   ATL: Garrow",
      " DNP   BOS: Fenwick",
      "",
      " Game MVP: Aaron Abbott",
      "",
  };
  const std::vector<std::string> rows = ReportRows();
  ASSERT_EQ(rows.size(), expected.size());
  EXPECT_EQ(rows[0].substr(0, 74), expected[0]);
  EXPECT_EQ(rows[0].substr(74), postgame::ComputerDateText());
  for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_EQ(rows[i], expected[i]) << "row " << i + 1;
  EXPECT_EQ(std::string(reports::ReportKey(p.reports.ReportType)), "BOXSCORE");
  EXPECT_EQ(p.session.box.GameMvp, 1);
  // The report file's rows end in CR LF.
  std::ifstream in(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"), std::ios::binary);
  std::stringstream raw;
  raw << in.rdbuf();
  EXPECT_EQ(raw.str().substr(raw.str().size() - 4), "\r\n\r\n");
}

// A bench player on court for under 3 seconds gets no row, whatever happened while he was there; with no
// time at all he is among those who did not play.
TEST_F(BoxTextTest, ABenchPlayerOnCourtForUnderThreeSecondsGetsNoRow) {
  const std::string name = player(Side::Home, 7).ShortName.trimmed();
  for (const auto& [tenths, dnp] : {std::pair{20, false}, std::pair{0, true}}) {
    p.session.game.PlayingTime[Side::Home][7] = tenths;
    p.session.booking.GamePlusMinus[Side::Home][7] = 1;
    StatLine line = player(Side::Home, 7).Stats[kGameSet];
    line.PersonalFouls = 1;
    player(Side::Home, 7).Stats[kGameSet] = line;
    ZQBOXTOOLS::WriteBoxScoreText(p);
    bool listed = false, inDnp = false;
    for (const std::string& row : ReportRows()) {
      if (row.rfind("  " + name, 0) == 0) listed = true;
      if (row.rfind(" DNP   BOS:", 0) == 0) inDnp = row.find(name) != std::string::npos;
    }
    EXPECT_FALSE(listed) << tenths;
    EXPECT_EQ(inDnp, dnp) << tenths;
  }
}

// A side that started with a court slot empty lists its other starters only; the player of the fifth
// place, not among the starters, is listed on the bench.
TEST_F(BoxTextTest, AnEmptyStartingSlotGetsNoStartersRow) {
  p.session.flow.StartingLineup[Side::Home][5] = 0;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const std::vector<std::string> rows = ReportRows();
  const auto header = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
    return row.rfind(" Boston         Min", 0) == 0;
  });
  ASSERT_NE(header, rows.end());
  const std::vector<std::string> block(header + 1, header + 7);
  EXPECT_EQ(block, (std::vector<std::string>{
                       " Abbott        48:00   6-12   2-4    4-4    0-5    3  1  2  0  1  18     +4  16.2",
                       " Barker        48:00   3-5    0-1    0-0    1-3    2  0  0  1  2   6     +4   6.3",
                       " Carver        48:00   1-4    0-0    1-2    2-7    0  2  1  0  4   3     +4   0.5",
                       " Dalton        48:00   0-1    0-0    0-0    0-0    0  0  0  0  0   0     +4  -0.7",
                       "  Ellery       48:00   2-3    0-0    1-1    0-0    0  0  0  0  0   5     +4   3.7",
                       "  TOTAL               12-25   2-5    6-7    3-15   5  3  3  1  7  32     +3  33.5"}));
}

TEST_F(BoxTextTest, WrittenAgainAfterTheBookingTheTextCountsTheGameOnceInEveryTotal) {
  const TeamStatLine before = teamOf(Side::Home).SeasonTotals[1];
  const int mvpsBefore = player(Side::Home, 1).Stats[kReplaySet].GameMvps;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  EXPECT_TRUE(p.session.box.SeasonTotalsAdded);
  // The results booking raises the stored records; the game-finished window writes the text again.
  teamOf(Side::Visitor).Losses = 6;
  teamOf(Side::Home).Wins = 8;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const std::vector<std::string> rows = ReportRows();
  EXPECT_EQ(rows.at(3).substr(0, 21), " Atlanta        10-6 ");
  EXPECT_EQ(rows.at(4).substr(0, 20), " Boston         8-8 ");
  const TeamStatLine after = teamOf(Side::Home).SeasonTotals[1];
  EXPECT_EQ(after.FieldGoalsMade - before.FieldGoalsMade, 12);
  EXPECT_EQ(after.Rebounds - before.Rebounds, 15);
  const int gameMinutes = p.session.box.TeamGameTotals[Side::Home].Minutes;
  EXPECT_EQ(gameMinutes, 240) << "five players of 48 minutes";
  EXPECT_EQ(player(Side::Home, 1).Stats[kReplaySet].GameMvps - mvpsBefore, 1);
  EXPECT_EQ(player(Side::Home, 1).Stats[kGameSet].GameMvps, 1);
}

TEST_F(BoxTextTest, ColumnsFollowTheSettingsAndTheThreePointLine) {
  p.settings.QXsetup.BoxPlusMinus = 0;
  p.settings.QXsetup.BoxGameScore = 1;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  std::vector<std::string> rows = ReportRows();
  EXPECT_EQ(rows.at(6), " Atlanta        Min     FG    3PT     FT    Reb  Ast To St Bk PF Pts    GS");
  EXPECT_EQ(rows.at(7), " Abbott        30:00   5-10   1-3    2-2    1-4    6  2  1  0  3  13  11.6");

  p.settings.QXsetup.BoxGameScore = 0;
  p.league.LeagueRules.ThreePointShot = 0;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  rows = ReportRows();
  EXPECT_EQ(rows.at(6), " Atlanta        Min     FG     FT    Reb  Ast To St Bk PF Pts");
  EXPECT_EQ(rows.at(7), " Abbott        30:00   5-10   2-2    1-4    6  2  1  0  3  13");
  EXPECT_EQ(rows.at(13), "  TOTAL               12-24   3-5    3-11   7  4  1  2 12  29");
  EXPECT_EQ(rows.at(14), "                      .500   .600");
  // Without a three-point line the shooting table has six rows and no threes.
  EXPECT_EQ(rows.at(28), " Three          0-0    0-0");
  EXPECT_EQ(rows.at(30), " Off-Reb        1-2    0-0");
  EXPECT_EQ(rows.at(31), " Fastbreak      0-0    0-0");
  EXPECT_EQ(rows.at(32), " Fastbreak Pts   3      0");
}

TEST_F(BoxTextTest, DuringTheGameTheTextShowsNoRecordsNoAbsentPlayersAndRaisesNoCounts) {
  p.session.game.GameOver = false;
  p.session.flags.GameInProgress = true;
  p.session.possession.TechnicalNotes.clear();
  p.session.narration.FlagrantNotes = "Abc";  // three characters: not printed, yet no blank rows instead
  const TeamStatLine before = teamOf(Side::Home).SeasonTotals[1];
  ZQBOXTOOLS::WriteBoxScoreText(p);
  const std::vector<std::string> rows = ReportRows();
  EXPECT_EQ(rows.at(3), " Atlanta                        8   6   7   8  29");
  const TeamStatLine after = teamOf(Side::Home).SeasonTotals[1];
  const int madeBefore = before.FieldGoalsMade, madeAfter = after.FieldGoalsMade;
  EXPECT_EQ(madeAfter, madeBefore);
  const int sideMade = p.session.box.TeamGameTotals[Side::Home].FieldGoalsMade;
  const int fouledOut = p.session.box.TeamGameTotals[Side::Visitor].Disqualifications;
  EXPECT_EQ(sideMade, 12);
  EXPECT_EQ(fouledOut, 1) << "Fenwick's six fouls reach the limit";
  EXPECT_EQ(player(Side::Home, 1).Stats[kGameSet].GameMvps, 0);
  EXPECT_EQ(rows.at(rows.size() - 4), " Lead Changes: 3 Ties: 2");
  EXPECT_EQ(rows.at(rows.size() - 3), "");
  EXPECT_EQ(rows.at(rows.size() - 2), " Game MVP: Aaron Abbott");
  EXPECT_EQ(p.session.notes.InjuryNotes, "Ellery");
}

TEST_F(BoxTextTest, AMonthOrderPastAugustIsShownAndKeptAsMay) {
  p.session.game.CurrentMonthOrder = 13;
  ZQBOXTOOLS::WriteBoxScoreText(p);
  EXPECT_EQ(ReportRows().at(0).substr(0, 14), " May 14, 2021 ");
  EXPECT_EQ(p.session.game.CurrentMonthOrder, 9);
}

// Made and tried of a "12-34" field of a row, read from `from` on; the position after it is left in
// `from`.
std::pair<int, int> MadeTried(const std::string& row, std::size_t& from) {
  const std::size_t start = row.find_first_of("0123456789", from);
  const std::size_t dash = row.find('-', start);
  std::size_t end = dash + 1;
  const int made = std::stoi(row.substr(start, dash - start));
  const int tried = std::stoi(row.substr(end), &end);
  from = dash + 1 + end;
  return {made, tried};
}

// In played games the three-point rows of the shooting table (Three, Off-Reb(3), Fastbreak(3)) add up
// to each side's 3PT total, also in the games where a toe on the line made a three a two.
TEST_F(FixtureLeagueTest, TheShootingTablesThreesAddUpToTheSidesThreesInPlayedGames) {
  p.session.flags.GameType = GameType::Exhibition;
  int reduced = 0;
  for (unsigned seed = 1; seed <= 80 && reduced < 2; ++seed) {
    p.rng.seed(seed);
    p.session.game.FastMode = 1;
    fixture_league::PlayWithTheFirstFives(p);
    ASSERT_TRUE(p.session.game.GameOver);
    for (int i = 1; i <= p.session.log.EventLogCount; ++i) {
      if (p.session.log.EventLog[Ix(i)].EventWord.rtrimmed() == "Three/2") ++reduced;
    }
    std::array<std::pair<int, int>, 3> totals{}, rows{};  // [side number]: made, tried
    int side = 1;
    for (const std::string& row :
         postgame::ReadTextLines(base::JoinPath(p.folders.LeagueFolder, "VLT.txt"))) {
      std::size_t at = 0;
      if (row.rfind("  TOTAL", 0) == 0) {
        MadeTried(row, at);  // field goals
        totals[Ix(side++)] = MadeTried(row, at);
      } else if (row.rfind(" Three ", 0) == 0 || row.rfind(" Off-Reb(3) ", 0) == 0 ||
                 row.rfind(" Fastbreak(3) ", 0) == 0) {
        at = row.find(')') == std::string::npos ? 1 : row.find(')') + 1;
        for (int s = 1; s <= 2; ++s) {
          const auto [made, tried] = MadeTried(row, at);
          rows[Ix(s)].first += made;
          rows[Ix(s)].second += tried;
        }
      }
    }
    ASSERT_EQ(side, 3) << "seed " << seed;
    for (int s = 1; s <= 2; ++s) {
      EXPECT_EQ(rows[Ix(s)], totals[Ix(s)]) << "seed " << seed << " side " << s;
      EXPECT_GT(totals[Ix(s)].second, 0) << "seed " << seed << " side " << s;
    }
  }
  EXPECT_EQ(reduced, 2) << "games with threes counted as twos";
}

}  // namespace

// A count's field is its Str form right-aligned in the width, or its last characters when longer.
TEST(BoxRows, CountFieldIsTheStrFormRightAligned) {
  for (int value : {0, 7, -7, 42, 999, 1000, -1000, 32767, -32768, 2147483647, -2147483647 - 1}) {
    for (std::size_t w : {0, 1, 3, 4, 6, 12}) {
      EXPECT_EQ(postgame::CountField(value, w), numtext::RightField(numtext::Str(value), w))
          << value << " " << w;
    }
  }
}

// The totals' percentages are the ratios made / attempted in the pattern "#.000" (.000 without
// attempts), for every count of made and attempted shots up to 120 and beyond the attempts.
TEST(BoxRows, TotalsPercentagesAreTheRatiosInTheirPattern) {
  Program p;
  p.league.LeagueRules.ThreePointShot = 1;
  auto ratio = [](int made, int attempted) {
    return numtext::Format(attempted < 1 ? 0.0 : static_cast<double>(made) / attempted, "#.000");
  };
  for (int attempted = 0; attempted <= 120; ++attempted) {
    for (int made = 0; made <= attempted + 2; ++made) {
      StatLine& t = p.session.box.TeamGameTotals[Side::Visitor];
      t.FieldGoalsMade = static_cast<std::int16_t>(made);
      t.FieldGoalsAttempted = static_cast<std::int16_t>(attempted);
      t.ThreesMade = static_cast<std::int16_t>(attempted - made);
      t.ThreesAttempted = static_cast<std::int16_t>(attempted + 1);
      t.FreeThrowsMade = static_cast<std::int16_t>(made * 7);
      t.FreeThrowsAttempted = static_cast<std::int16_t>(attempted * 8);
      numtext::PrintLine line;
      ZQBOXTOOLS::WriteBoxTotalsLine(p, Side::Visitor, line);
      std::string expected(22, ' ');
      expected += ratio(made, attempted);
      expected.resize(29, ' ');
      expected += ratio(attempted - made, attempted + 1);
      expected.resize(36, ' ');
      expected += ratio(made * 7, attempted * 8);
      const std::string text = line.str();
      ASSERT_EQ(text.substr(text.rfind('\n') + 1), expected) << made << " of " << attempted;
    }
  }
}
