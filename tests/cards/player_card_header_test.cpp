#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cards/playercard/player_card.h"
#include "program/program.h"
#include "storage/builtin_phrases.h"
#include "storage/injury_names.h"
#include "support/temp_folder.h"

namespace {

using namespace ZQPLAYERCARD;

constexpr int kCardTeam = 5;

// A player at place 3 of slot 1, of team 5 in its colours.
class CardHeaderTest : public ::testing::Test {
 protected:
  CardHeaderTest() {
    ZQLOAD::FillMonthNames(p.phrases);
    ZQLOAD::LoadInjuryNames(p);
    p.settings.PositionAbbrev = {"", "PG", "SG", "SF", "PF", "C"};
    p.settings.PositionNames = {"",      "Point Guard", "Shooting Guard", "Small Forward", "Power Forward",
                                "Center"};
    TeamRecord& t = p.league.Teams[kCardTeam];
    t.City.set("Springfield");
    t.Abbreviation.set("SPR");
    t.RoadForeColor = 0x00FFFF;
    t.RoadBackColor = 0x800000;
    t.ThirdColor = 0x0000FF;
    p.teamSlots.SlotIndex = Side::Visitor;
    p.teamSlots.SlotTeam[Side::Visitor] = kCardTeam;
    p.teamSlots.CurrentTeam = kCardTeam;
    p.roster.SelectedPlayer = 3;
    PlayerRecord& r = player();
    r.FirstName.set("John");
    r.LastName.set("Smith");
    r.BaseYear = 2013;
    r.TeamNumber = kCardTeam;
    r.PrimaryPosition = 2;
    r.Sex.set("M");
  }
  PlayerRecord& player() { return p.teamSlots.Player(Side::Visitor, 3); }
  HeaderView Header() { return DisplayHeader(p, card, Side::Visitor, RosterPlace{3}, team, 17100); }

  Program p;
  Card card;
  int team = kCardTeam;  // the team the card is shown for
};

TEST_F(CardHeaderTest, CareerYearCountsFromTheDebutOrNamesARookie) {
  PlayerRecord& r = player();
  r.DebutYear = 2010;
  r.Age = 26;
  EXPECT_EQ(CareerYearText(r), "Year: 4");
  r.DebutYear = 0;
  r.Age = 22;
  EXPECT_EQ(CareerYearText(r), "Rookie");
  r.Sex.set("W");
  EXPECT_EQ(CareerYearText(r), "Year: 1");
  r.Age = 30;
  EXPECT_EQ(CareerYearText(r), "");
}

TEST_F(CardHeaderTest, SalaryInThousandsIsShownWhole) {
  player().Salary = 1250;
  EXPECT_EQ(SalaryText(p, player()), "Salary: 1,250,000");
  player().Salary = 0;
  EXPECT_EQ(SalaryText(p, player()), "Salary: 000");
  p.league.LeagueRules.SalaryValue = 1;
  player().RealSalary = 750;
  EXPECT_EQ(SalaryText(p, player()), "Salary: 750,000");
}

TEST_F(CardHeaderTest, HealthNamesTheReturnDateTheInjuryOrTheSuspension) {
  bool red = true;
  EXPECT_EQ(HealthText(p, player(), Side::Visitor, 3, red), "Healthy");
  EXPECT_FALSE(red);
  PlayerRecord& r = player();
  r.InjuryReturnMonth = 3;  // November
  r.InjuryReturnDay = 5;
  r.InjuryQuestionable = 1;
  r.InjuryType = 2;  // knee
  EXPECT_EQ(HealthText(p, r, Side::Visitor, 3, red), " Injured until November 5? (knee) ");
  EXPECT_TRUE(red);
  r.SuspensionGames = 3;
  EXPECT_EQ(HealthText(p, r, Side::Visitor, 3, red), " Suspended 3 Games ");
  r.SuspensionGames = 1;
  EXPECT_EQ(HealthText(p, r, Side::Visitor, 3, red), " Suspended 1 Game ");
  p.session.possession.EjectedInGame[Side::Visitor][3] = 1;
  EXPECT_EQ(HealthText(p, r, Side::Visitor, 3, red), " Suspended ");
}

TEST_F(CardHeaderTest, UsagePenaltyLevelComparesReplayWithRealGames) {
  RulesRecord& rules = p.league.LeagueRules;
  rules.UsagePenalties = 1;
  rules.UsageGamesLevels[1] = 10;
  rules.UsageGamesLevels[2] = 30;
  rules.UsageGamesLevels[3] = 50;
  for (int x = 1; x <= 3; ++x) rules.UsageMinutesLevels[x] = 200;
  StatLine real = player().Stats[kRealSet];
  real.Games = 50;
  real.Minutes = 2000;
  player().Stats[kRealSet] = real;
  StatLine replay = player().Stats[kReplaySet];
  replay.Games = 60;
  replay.Minutes = 1500;
  player().Stats[kReplaySet] = replay;
  EXPECT_EQ(UsagePenaltyLevel(p, Side::Visitor, 3), 1);
  const HeaderView h = Header();
  EXPECT_TRUE(h.UsageWarningVisible);
  EXPECT_EQ(h.UsageWarningLabel, " Smith Is Subject To Usage Penalties! ");
  EXPECT_EQ(p.card.CardUsageLevel, 1);

  rules.UsageGamesExemption = 50;  // 50 real games are exempt
  EXPECT_EQ(UsagePenaltyLevel(p, Side::Visitor, 3), 0);
  rules.UsageGamesExemption = 0;
  rules.MinutesPerGameExemption = 30;  // 25 replay minutes a game
  EXPECT_EQ(UsagePenaltyLevel(p, Side::Visitor, 3), 0);
  rules.MinutesPerGameExemption = 0;
  rules.UsagePenalties = 0;
  EXPECT_EQ(UsagePenaltyLevel(p, Side::Visitor, 3), 0);
}

TEST_F(CardHeaderTest, NameLineCarriesTheUniformNumberAndTheTeamsRoadColours) {
  player().UniformNumber.set("00");
  player().Nickname.set("SMITH.JPG");
  const HeaderView h = Header();
  EXPECT_EQ(h.PLAYERLabel, " 00 John Smith ");
  EXPECT_EQ(h.Caption, "John Smith");
  EXPECT_EQ(player().Nickname.trimmed(), "");
  EXPECT_EQ(h.NameFore, 0x00FFFF);
  EXPECT_EQ(h.NameBack, 0x800000);
  EXPECT_EQ(h.CITYLabel, "Springfield");
  EXPECT_EQ(h.CityBack, 0x800000);
  EXPECT_EQ(h.PositionLabel, "SG");
  EXPECT_EQ(h.YearLabel, "2013-2014");
  EXPECT_FALSE(card.FreeAgentMode);

  player().UniformNumber.set("ab");
  EXPECT_EQ(Header().PLAYERLabel, " John Smith ");
}

TEST_F(CardHeaderTest, APlayerOfNoLeagueTeamIsAFreeAgentInWhiteOnBlack) {
  team = 0;
  const HeaderView h = Header();
  EXPECT_TRUE(card.FreeAgentMode);
  EXPECT_EQ(h.CITYLabel, "Free Agent");
  EXPECT_EQ(h.NameFore, 0xFFFFFF);
  EXPECT_EQ(h.NameBack, 0);
  EXPECT_EQ(h.LogoFile, "");
  // The display never clears the flag: the next player of a league team is shown as a free agent too.
  team = kCardTeam;
  EXPECT_EQ(Header().CITYLabel, "Free Agent");
  EXPECT_TRUE(card.FreeAgentMode);
}

// The activation sets the flag to whether the draft room is shown while the main window's player grid
// has fewer than 16,000 rows; with 16,000 rows or more the flag keeps its value.
TEST_F(CardHeaderTest, TheActivationResetsTheFreeAgentFlagOnlyBelowSixteenThousandGridRows) {
  struct Case {
    int rows;
    bool before, draftRoom, after;
  };
  for (const Case c : {Case{15999, true, false, false}, Case{15999, false, true, true},
                       Case{16000, true, false, true}, Case{16000, false, true, false}}) {
    p.dashboard.PlayerGrid.Reset(c.rows, 1);
    card.FreeAgentMode = c.before;
    card.DraftRoomVisible = c.draftRoom;
    ActivateFreeAgentMode(p, card);
    EXPECT_EQ(card.FreeAgentMode, c.after) << c.rows << " " << c.before << c.draftRoom;
  }
  p.dashboard.PlayerGrid.Reset(0, 0);
  card.DraftRoomVisible = false;
  ActivateFreeAgentMode(p, card);
  EXPECT_EQ(Header().CITYLabel, "Springfield");
}

TEST_F(CardHeaderTest, OriginalTeamAndTraditionalPositions) {
  player().OriginalTeam.set("spr");
  EXPECT_EQ(Header().OriginalTeamLabel, "");
  player().OriginalTeam.set("");
  EXPECT_EQ(Header().OriginalTeamLabel, "");
  player().OriginalTeam.set("BOS");
  EXPECT_EQ(Header().OriginalTeamLabel, "(BOS)");
  player().SecondaryPosition = 5;
  p.league.LeagueRules.TraditionalPositions = 1;
  EXPECT_EQ(Header().PositionLabel, "G C");
  p.league.LeagueRules.TraditionalPositions = 0;
  player().SpotPosition = 3;
  EXPECT_EQ(Header().PositionLabel, "SG-C-SF");
}

TEST_F(CardHeaderTest, PhotoAndLogoNamesStayInTheirFoldersAndAShortLogoIsHidden) {
  testsupport::TempFolder folder;
  std::filesystem::create_directories(folder.file("photos"));
  std::filesystem::create_directories(folder.file("logos"));
  p.folders.PhotoFolder = folder.file("photos") + "/";
  p.folders.LogoFolder = folder.file("logos") + "/";
  std::ofstream(folder.file("secret.jpg")) << std::string(200, 'x');
  std::ofstream(folder.file("photos/smith.jpg")) << std::string(200, 'x');
  std::ofstream(folder.file("logos/team.jpg")) << std::string(40, 'x');
  std::ofstream(folder.file("logos/teamlogo.jpg")) << std::string(60, 'x');
  player().PhotoFile.set("../secret.jpg");
  EXPECT_TRUE(Header().PictureFiles.empty());
  EXPECT_EQ(Header().GenericPosition, 2);
  player().PhotoFile.set("SMITH.JPG");
  ASSERT_EQ(Header().PictureFiles.size(), 1u);
  EXPECT_EQ(Header().PictureFiles[0], folder.file("photos/smith.jpg"));
  // A name whose "\" names a subfolder of the photo folder finds the photo there; one that leaves the
  // folder finds nothing.
  std::filesystem::create_directories(folder.file("photos/Rookies"));
  std::ofstream(folder.file("photos/Rookies/jones.jpg")) << std::string(200, 'x');
  player().PhotoFile.set("rookies\\Jones.jpg");
  ASSERT_EQ(Header().PictureFiles.size(), 1u);
  EXPECT_EQ(Header().PictureFiles[0], folder.file("photos/Rookies/jones.jpg"));
  for (const char* away : {"..\\secret.jpg", "Rookies\\..\\..\\secret.jpg", "\\secret.jpg"}) {
    player().PhotoFile.set(away);
    EXPECT_TRUE(Header().PictureFiles.empty()) << away;
  }

  p.league.Teams[kCardTeam].LogoFile.set("team.jpg");  // 40 bytes
  EXPECT_EQ(Header().LogoFile, "");
  p.league.Teams[kCardTeam].LogoFile.set("../logos/teamlogo.jpg");
  EXPECT_EQ(Header().LogoFile, "");
  p.league.Teams[kCardTeam].LogoFile.set("teamlogo.jpg");
  EXPECT_EQ(Header().LogoFile, folder.file("logos/teamlogo.jpg"));
}

TEST_F(CardHeaderTest, TheCardShowsSlotsOneToThreeAndSlotThreeOnlyWithTheDraftRoom) {
  for (const TeamSlot slot : {TeamSlot{0}, TeamSlot{4}})
    EXPECT_FALSE(DisplayPlayer(p, card, slot, team)) << slot.Number();
  p.teamSlots.Player(TeamSlot{3}, 3) = player();
  EXPECT_FALSE(DisplayPlayer(p, card, TeamSlot{3}, team));
  // The draft room's slot has no entry in the current game's tables: none is read, during a game too.
  card.DraftRoomVisible = true;
  ActivateFreeAgentMode(p, card);
  p.session.flags.GameInProgress = true;
  p.league.LeagueRules.UsagePenalties = 1;
  p.teamSlots.Player(TeamSlot{3}, 3).SuspensionGames = 2;
  const auto shown = DisplayPlayer(p, card, TeamSlot{3}, team);
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->Header.InjuryLabel, " Suspended 2 Games ");
  EXPECT_TRUE(card.FreeAgentMode);
  EXPECT_EQ(shown->Grid.At(3, 3), "0");
}

TEST_F(CardHeaderTest, ASkippedDisplayShowsNothingOnce) {
  card.SkipNextDisplay = true;
  EXPECT_FALSE(DisplayPlayer(p, card, Side::Visitor, team));
  EXPECT_FALSE(card.SkipNextDisplay);
  EXPECT_TRUE(DisplayPlayer(p, card, Side::Visitor, team));
}

// A single player's card lists the roster rows too: its openers leave the row count as it was.
TEST_F(CardHeaderTest, ThePlayerListFollowsTheRosterOrderForASinglePlayerToo) {
  p.teamSlots.Player(Side::Visitor, 4).LastName.set("Jones");
  p.teamSlots.Player(Side::Visitor, 4).FirstName.set("Al");
  p.teamSlots.Player(Side::Visitor, 7).LastName.set("Nobody");
  p.roster.RosterRowCount = 3;
  p.roster.RosterOrder[1] = 4;
  p.roster.RosterOrder[2] = 3;
  p.roster.RosterOrder[3] = 7;
  EXPECT_EQ(PlayerListEntries(p, card, Side::Visitor),
            (std::vector<std::string>{"Jones, Al", "Smith, John", "Nobody"}));
  EXPECT_EQ(PlayerListPlace(p, 2), 7);
  EXPECT_EQ(PlayerListPlace(p, 3), 0);
  p.card.CardFromDashboard = 1;
  EXPECT_EQ(PlayerListEntries(p, card, Side::Visitor).size(), 3u);
  p.card.CardFromDashboard = 0;
  p.roster.RosterRowCount = 1;
  EXPECT_TRUE(PlayerListEntries(p, card, Side::Visitor).empty());
}

TEST(CardWebSearch, TheAddressIsHttpsWithThePercentEncodedQuery) {
  PlayerRecord r{};
  r.FirstName.set("John");
  r.LastName.set("O'Neil & Co");
  r.BaseYear = 2015;
  const std::string address = InternetAddress(r);
  EXPECT_EQ(address.rfind("https://", 0), 0u);
  EXPECT_EQ(address, std::string(kWebSearchPage) + "?q=%20John%20O%27Neil%20%26%20Co%20Ruduvadodu%202015");
}

// Passed as it stands, a name's "&" would add a parameter to the search, "#" cut it, "+" and "%" change
// its characters: the query holds none of them raw, and read back it is the name's text whole.
TEST(CardWebSearch, ANameCannotAddToCutOrChangeTheSearch) {
  const auto decoded = [](const std::string& query) {
    std::string out;
    for (std::size_t i = 0; i < query.size(); ++i) {
      if (query[i] == '%' && i + 2 < query.size()) {
        out += static_cast<char>(std::stoi(query.substr(i + 1, 2), nullptr, 16));
        i += 2;
      } else {
        out += query[i];
      }
    }
    return out;
  };
  for (const std::string text : {" Ann&kp=-2 Smith", " Ann#Smith", " Ann+Smith", " Ann%41Smith"}) {
    const std::string address = WebSearchAddress(text);
    const std::string query = address.substr(std::string(kWebSearchPage).size() + 3);
    EXPECT_EQ(query.find_first_of("&#+ "), std::string::npos) << address;
    EXPECT_EQ(decoded(query), text) << address;
  }
}

}  // namespace
