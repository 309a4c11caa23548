#include "tools/position_import.h"

#include <gtest/gtest.h>

#include <fstream>

#include "base/numtext.h"
#include "support/league_file_fixture.h"
#include "teams/team_left.h"

namespace {

using ZqMakersToolForm::Positions;

struct ShareCase {
  std::array<double, 5> shares;
  Positions previous;
  Positions expected;
};

TEST(ChoosePositionsTest, TheGreatestSharesOfAtLeastThreeInOrder) {
  const ShareCase cases[] = {
      {{55, 40, 5, 0, 0}, {}, {1, 2, 3}},
      {{0, 0, 2, 60, 38}, {}, {4, 5, 0}},
      {{0, 50, 50, 0, 0}, {}, {2, 3, 0}},
      {{100, 0, 0, 0, 0}, {3, 4, 0}, {1, 3, 4}},
  };
  for (const ShareCase& c : cases) {
    std::array<bool, 6> chosen{};
    Positions now = ZqMakersToolForm::ChoosePositions(c.shares, chosen, {});
    ZqMakersToolForm::KeepPreviousPositions(now, c.previous, chosen);
    EXPECT_EQ(now.Primary, c.expected.Primary) << c.shares[0];
    EXPECT_EQ(now.Secondary, c.expected.Secondary) << c.shares[0];
    EXPECT_EQ(now.Spot, c.expected.Spot) << c.shares[0];
  }
}

class PositionImportTest : public fixture_league::LeagueFileTest {
 protected:
  PositionImportTest() {
    p.folders.ProgramFolder = root.path();  // the share file lies in the program folder
    prompts().defaultYes = true;
  }
  void WriteShares(const std::string& rows) {
    std::string header;
    for (int i = 1; i <= 21; ++i) header += (i > 1 ? "," : "") + std::string("H");
    std::ofstream(base::JoinPath(root.path(), ZqMakersToolForm::PositionFileName(p))) << header << "\n"
                                                                                      << rows;
  }
  static std::string Row(const std::string& abbrev, const std::string& name, int games, int minutes,
                         const std::string& shares) {
    return abbrev + "," + name + ",x," + std::to_string(games) + "," + std::to_string(minutes) + "," +
           shares + ",0,0,0,0,0,0,0,0,0,0,0\n";
  }
};

TEST_F(PositionImportTest, MatchedPlayersTakeTheirPositionsAndAnUnknownTeamStopsTheRun) {
  PlayerRecord a = PlayerInFile(1);
  a.FirstName.set("Zed");
  a.LastName.set("Unique");
  PutPlayer(1, a);
  const std::string abbrev = TeamInFile(a.TeamNumber).Abbreviation.trimmed();

  WriteShares(Row("XXX", "Zed Unique", 1, 1, "0,0,0,0,100"));
  const auto before = PlayerInFile(1);
  EXPECT_EQ(ZqMakersToolForm::ImportPositionsFromBasketballReferenceCommand_Click(p),
            ZqMakersToolForm::kPositionsUnknownTeam);
  EXPECT_EQ(prompts().shown.back().text, "Missing XXX");
  EXPECT_EQ(+PlayerInFile(1).PrimaryPosition, +before.PrimaryPosition);

  WriteShares(Row(numtext::LCase(abbrev), "ZED UNIQUE", 1, 1, "0,0,2,60,38"));
  prompts().shown.clear();
  ZQLOADTEAM::LeaveCurrentTeam(p, 2);
  ZQLOADTEAM::LeaveSlotCurrent(p, TeamSlot{2});
  EXPECT_EQ(ZqMakersToolForm::ImportPositionsFromBasketballReferenceCommand_Click(p), 1);
  // The depth-chart pass leaves the last team in use current in slot 1.
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Slot, TeamSlot{1});
  EXPECT_EQ(ZQLOADTEAM::CurrentTeamLeft(p).Team, 4);
  const PlayerRecord r = PlayerInFile(1);
  EXPECT_EQ(+r.PrimaryPosition, 4);
  EXPECT_EQ(+r.SecondaryPosition, 5);
  ASSERT_GT(p.league.AllPlayers.size(), 1u);
  EXPECT_EQ(+p.league.AllPlayers[1].PrimaryPosition, 4);
  EXPECT_EQ(prompts().shown.back().text, " 1 Players Updated!");
  // Every other player of the league was reported.
  ASSERT_GT(prompts().shown.size(), 2u);
  EXPECT_EQ(prompts().shown[1].text.substr(0, 11), "NOT FOUND: ");
}

// The second pass takes a row of another spelling whose games equal the player's, as numbers, whose
// name begins with his first name's letter and whose minutes lie within 10 of his.
TEST_F(PositionImportTest, TheSecondPassMatchesGamesFirstLetterAndMinutes) {
  const struct {
    const char* games;
    int minutes;
    bool matched;
  } cases[] = {{"12", 310, true}, {"12", 311, false}, {"12.5", 300, false}, {"11", 300, false}};
  for (const auto& c : cases) {
    PlayerRecord a = PlayerInFile(1);
    a.FirstName.set("Zed");
    a.LastName.set("Unique");
    a.PrimaryPosition = 1;
    StatLine real = a.Stats[kRealSet];
    real.Games = 12;
    real.Minutes = 300;
    a.Stats[kRealSet] = real;
    PutPlayer(1, a);
    const std::string abbrev = TeamInFile(a.TeamNumber).Abbreviation.trimmed();
    WriteShares(abbrev + ",Zeddy Other,x," + c.games + "," + std::to_string(c.minutes) +
                ",0,0,0,0,100,0,0,0,0,0,0,0,0,0,0,0\n");
    prompts().shown.clear();
    ZqMakersToolForm::ImportPositionsFromBasketballReferenceCommand_Click(p);
    EXPECT_EQ(+PlayerInFile(1).PrimaryPosition, c.matched ? 5 : 1) << c.games << " " << c.minutes;
    bool reported = false;
    for (const auto& m : prompts().shown)
      reported = reported || m.text.find(" - Zed Unique") != std::string::npos;
    EXPECT_EQ(reported, !c.matched) << c.games << " " << c.minutes;
  }
}

}  // namespace
