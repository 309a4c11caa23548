#include "exchange/folders/new_league.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "exchange/folders/folders_fixture.h"
#include "storage/era_file.h"
#include "storage/records/player_record.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/draws.h"

namespace {

namespace fs = std::filesystem;
using namespace ZQCREATEBLANKLEAGUE;

class NewLeagueTest : public folders_test::FoldersTest {
 protected:
  TeamRecord filedTeam(const std::string& folder, int slot) const {
    TeamRecord t{};
    base::RecordFile(base::JoinPath(folder, kTeamFileName), kTeamRecordLength).readRecord(slot, t);
    return t;
  }
  RulesRecord filedRules(const std::string& folder) const {
    RulesRecord r{};
    base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).readRecord(1, r);
    return r;
  }
  std::vector<int> teamsInUse(const std::string& folder) const {
    std::vector<int> out;
    for (int s = 1; s <= 720; ++s)
      if (filedTeam(folder, s).InUse == 1) out.push_back(s);
    return out;
  }
  static NewLeagueRequest numbered(const std::string& name, int divisions, int teams) {
    NewLeagueRequest r;
    r.folderText = name;
    r.divisions = divisions;
    r.teamsPerDivision = teams;
    return r;
  }
};

TEST_F(NewLeagueTest, TwoDivisionsOfThreeNumberedTeamsFillSlotsInPasses) {
  ASSERT_TRUE(CreateLeague(p, numbered("My League", 2, 3)));

  const std::string folder = season("My League");
  EXPECT_EQ(p.folders.LeagueFolder, folder + "/");
  EXPECT_EQ(StoredLastLeague(), folder + "/");
  EXPECT_EQ(teamsInUse(folder), (std::vector<int>{1, 2, 3, 13, 14, 15}));
  const std::pair<int, int> slotAndNumber[] = {{1, 1}, {13, 2}, {2, 3}, {14, 4}, {3, 5}, {15, 6}};
  for (auto [slot, number] : slotAndNumber) {
    SCOPED_TRACE(slot);
    const TeamRecord t = filedTeam(folder, slot);
    EXPECT_EQ(t.City.trimmed(), "Team " + std::to_string(number));
    EXPECT_EQ(t.Nickname.trimmed(), t.City.trimmed());
    EXPECT_EQ(t.Abbreviation.trimmed(), "Tea");
    EXPECT_EQ(+t.SeasonYear, 2020);
    EXPECT_EQ(t.AbbreviationMarker, 37);
    // A home text colour with no two components above 200, on white; road colours swapped; black third.
    const int c = t.HomeForeColor, red = c & 255, green = (c >> 8) & 255, blue = c >> 16;
    EXPECT_FALSE((red > 200 && green > 200) || (red > 200 && blue > 200) || (green > 200 && blue > 200));
    EXPECT_EQ(+t.HomeBackColor, 0xFFFFFF);
    EXPECT_EQ(+t.RoadBackColor, +t.HomeForeColor);
    EXPECT_EQ(+t.RoadForeColor, +t.HomeBackColor);
    EXPECT_EQ(+t.ThirdColor, 0);
    EXPECT_EQ(p.league.Teams[static_cast<std::size_t>(slot)].City.trimmed(), t.City.trimmed());
  }
  const RulesRecord rules = filedRules(folder);
  EXPECT_EQ(rules.LeagueName.trimmed(), "My League");
  EXPECT_EQ(rules.PeriodsPerGame, 4);
  EXPECT_EQ(rules.MinutesPerPeriod, 12);
  EXPECT_EQ(rules.StandingsMode, 0);
  EXPECT_EQ(rules.InjuryMode, 1);
  for (const char* name : {kPlayerFileName, kResultsFileName, "Sked.skd"})
    EXPECT_EQ(base::FileLength(base::JoinPath(folder, name)), 0u) << name;
  EXPECT_EQ(p.teamSlots.CurrentTeam, 999);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_TRUE(p.fiction.NewLeagueBatch);  // left set after the creation
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().text, "MY LEAGUE Created!");
  EXPECT_EQ(prompts->shown.back().title, "New League Folder Created!");
}

// The confirmation names the league in capitals, its letters beyond ASCII included.
TEST_F(NewLeagueTest, TheConfirmationUpperCasesEveryLetterOfTheName) {
  ASSERT_TRUE(CreateLeague(p, numbered("Liga üNïCöDé & Co 2020", 1, 2)));
  ASSERT_FALSE(prompts->shown.empty());
  EXPECT_EQ(prompts->shown.back().text, "LIGA ÜNÏCÖDÉ & CO 2020 Created!");
}

TEST_F(NewLeagueTest, ThreeDivisionsOfFourTeams) {
  ASSERT_TRUE(CreateLeague(p, numbered("Three", 3, 4)));
  const std::string folder = season("Three");
  EXPECT_EQ(teamsInUse(folder), (std::vector<int>{1, 2, 3, 4, 13, 14, 15, 16, 25, 26, 27, 28}));
  EXPECT_EQ(filedTeam(folder, 25).City.trimmed(), "Team 3");
  EXPECT_EQ(filedTeam(folder, 2).City.trimmed(), "Team 4");
}

TEST_F(NewLeagueTest, RefusedChoicesCreateNothing) {
  struct Case {
    const char* what;
    NewLeagueRequest request;
    std::string message;
  };
  auto with = [](auto change) {
    NewLeagueRequest r;
    r.folderText = "Refused";
    r.divisions = 1;
    r.teamsPerDivision = 2;
    change(r);
    return r;
  };
  const Case cases[] = {
      {"blank", with([](auto& r) { r.folderText = "   "; }), "You Must Specify A Folder Name!"},
      {"path", with([](auto& r) { r.folderText = "a/b"; }), "\"a/b\" Is Not A Valid Folder Name!"},
      {"parent", with([](auto& r) { r.folderText = ".."; }), "\"..\" Is Not A Valid Folder Name!"},
  };
  const std::string before = p.folders.LeagueFolder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    prompts->shown.clear();
    EXPECT_FALSE(CreateLeague(p, c.request));
    ASSERT_EQ(prompts->Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts->shown.back().title, "Invalid Choice!");
    EXPECT_FALSE(p.fiction.NewLeagueBatch);
  }
  EXPECT_EQ(p.folders.LeagueFolder, before);
  // No league folder was made: the seasons folder holds only the team and rules files that opening it as
  // the first run's league made.
  for (const auto& e : fs::directory_iterator(p.folders.SeasonsFolder))
    EXPECT_TRUE(e.path().filename() == "ZQTEAMS" || e.path().filename() == "ZQRULES") << e.path();
}

// A refused choice of the players stops the creation after the teams: the league stands built and open
// without players and schedule, and no closing message is shown.
TEST_F(NewLeagueTest, ARefusedPlayerChoiceLeavesTheLeagueBuiltWithoutPlayers) {
  struct Case {
    const char* what;
    void (*change)(NewLeagueRequest&);
    std::string message;
  };
  const Case cases[] = {
      {"Position", [](NewLeagueRequest& r) { r.position = -1; }, "Please Select A Position!"},
      {"Quality", [](NewLeagueRequest& r) { r.quality = -1; }, "Please Select A Player Quality!"},
      {"Quantity", [](NewLeagueRequest& r) { r.quantityText = "5100"; },
       "The Maximum Quantity Of Players To Create Is 5000!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NewLeagueRequest r = numbered(c.what, 1, 2);
    r.quantityText = "10";
    r.generateSchedule = true;
    c.change(r);
    prompts->shown.clear();
    EXPECT_FALSE(CreateLeague(p, r));
    ASSERT_EQ(prompts->Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(prompts->shown.back().title, "Invalid Choice!");
    const std::string folder = season(c.what);
    EXPECT_EQ(p.folders.LeagueFolder, folder + "/");
    EXPECT_EQ(teamsInUse(folder), (std::vector<int>{1, 2}));
    EXPECT_EQ(base::FileLength(base::JoinPath(folder, kPlayerFileName)), 0u);
    EXPECT_EQ(base::FileLength(base::JoinPath(folder, "Sked.skd")), 0u);
    EXPECT_FALSE(p.fiction.NewLeagueBatch);
  }
}

TEST_F(NewLeagueTest, ExistingFolderIsOverwrittenOnlyAfterTwoYes) {
  const std::string folder = season("Old");
  fs::create_directories(folder);
  WriteFile(base::JoinPath(folder, "ZQgameplan"), "plans");
  WriteFile(base::JoinPath(folder, "SKED"), std::string(400, 'x'));
  WriteFile(base::JoinPath(folder, "SCORES"), std::string(200, 'x'));
  // The old league's rules name a schedule file of their own.
  RulesRecord oldRules{};
  oldRules.ScheduleFileMarker = 99;
  oldRules.ScheduleFile.set("Old.skd");
  base::RecordFile(base::JoinPath(folder, kRulesFileName), kRulesRecordLength).writeRecord(1, oldRules);
  WriteFile(base::JoinPath(folder, "Old.skd"), std::string(400, 'x'));
  const std::string asked1 = folder + "/\r\rAlready Exists!\r\rOverwrite Teams And Players?";
  const std::string asked2 =
      folder + "/\r\rAlready Exists!\r\rPlease Confirm!\r\rWARNING: Overwrite Teams And Players?";

  for (bool firstYes : {false, true}) {
    prompts->shown.clear();
    prompts->yesNo = {firstYes, false};
    EXPECT_FALSE(CreateLeague(p, numbered("Old", 1, 2)));
    EXPECT_EQ(prompts->shown.front().text, asked1);
    EXPECT_EQ(prompts->shown.back().text, firstYes ? asked2 : asked1);
    EXPECT_EQ(prompts->shown.back().title, "Invalid Choice!");
    for (const auto& asked : prompts->shown) EXPECT_EQ(asked.kind, "yesnostop");  // the stop icon
    EXPECT_EQ(ReadFile(base::JoinPath(folder, "SCORES")).size(), 200u);
  }

  prompts->yesNo = {true, true};
  ASSERT_TRUE(CreateLeague(p, numbered("Old", 1, 2)));
  EXPECT_EQ(base::FileLength(base::JoinPath(folder, "SCORES")), 0u);
  // The schedule's copy starts empty too, so that the old schedule does not come back from it.
  EXPECT_EQ(base::FileLength(base::JoinPath(folder, "SKED")), 0u);
  // The schedule the open rules named starts empty with the league's other files.
  EXPECT_EQ(base::FileLength(base::JoinPath(folder, "Old.skd")), 0u);
  EXPECT_EQ(teamsInUse(folder), (std::vector<int>{1, 2}));
}

TEST_F(NewLeagueTest, NoDivisionsMakesTheFilesAndNoTeams) {
  NewLeagueRequest r = numbered("Empty", 0, 5);
  r.generateSchedule = true;
  ASSERT_TRUE(CreateLeague(p, r));
  const std::string folder = season("Empty");
  EXPECT_TRUE(teamsInUse(folder).empty());
  for (const char* name : {kTeamFileName, kRulesFileName, kPlayerFileName, kResultsFileName, "Sked.skd"})
    EXPECT_TRUE(base::PathExists(base::JoinPath(folder, name))) << name;
  EXPECT_EQ(filedRules(folder).LeagueName.trimmed(), "Empty");
  // The schedule box leads to the generator's own message, and no games.
  EXPECT_EQ(prompts->Messages().front(), "A minimum of two teams is required to create a schedule!");
  EXPECT_EQ(base::FileLength(base::JoinPath(folder, "Sked.skd")), 0u);
}

// The computer schedule: 82 games a team from October 30 of the league's season, written in date order
// to the schedule file.
TEST_F(NewLeagueTest, TheComputerScheduleIsWrittenFromOctober30) {
  NewLeagueRequest r = numbered("Scheduled", 2, 3);
  r.generateSchedule = true;
  r.yearPosition = 2019 - 1920;
  p.league.SeasonYear = 1995;  // the season of the league open before
  ASSERT_TRUE(CreateLeague(p, r));
  EXPECT_TRUE(p.fiction.NewLeagueBatch);
  // The schedule file read back as the league opens it.
  p.league.ScheduleCount = 0;
  p.league.SeasonYear = 0;
  ZQLOAD::LoadSchedule(p);
  ASSERT_EQ(p.league.ScheduleCount, 246);
  EXPECT_EQ(p.league.SeasonYear, 2019);
  std::map<int, int> games, home;
  int lastDate = 0;
  for (int g = 1; g <= 246; ++g) {
    const ScheduleGameRecord& e = p.league.Schedule[static_cast<std::size_t>(g)];
    EXPECT_EQ(e.SeasonYear, 2019) << g;
    const int seasonMonth = e.Month >= 9 ? e.Month - 8 : e.Month + 4;
    const int date = seasonMonth * 100 + e.Day;
    if (g == 1) {
      EXPECT_EQ(date, 2 * 100 + 30) << "October 30";
    }
    EXPECT_GE(date, lastDate) << g;
    lastDate = date;
    ++games[e.Teams[1]], ++games[e.Teams[2]], ++home[e.Teams[2]];
  }
  for (int team : {1, 2, 3, 13, 14, 15}) {
    EXPECT_EQ(games[team], 82) << team;
    EXPECT_EQ(home[team], 41) << team;
  }
  // Only the creation's own message: the generator ran quietly.
  EXPECT_EQ(prompts->Messages().size(), 1u);
}

// A new league's rules are those the opening gives an emptied rules file, with the window's five fields
// set: the same for teams of every season.
TEST_F(NewLeagueTest, TheRulesAreTheOpeningsDefaultsWithTheWindowsFields) {
  ZQLOAD::LoadEraTable(p);  // as the start-up loads it
  std::vector<RulesRecord> filed;
  for (const int year : {2019, 1950}) {
    SCOPED_TRACE(year);
    NewLeagueRequest r = numbered("Season " + std::to_string(year), 1, 2);
    r.yearPosition = year - 1920;
    ASSERT_TRUE(CreateLeague(p, r));
    RulesRecord rules = filedRules(season(r.folderText));
    EXPECT_EQ(rules.LeagueName.trimmed(), r.folderText);
    EXPECT_EQ(rules.PeriodsPerGame, 4);
    EXPECT_EQ(rules.MinutesPerPeriod, 12);
    EXPECT_EQ(rules.StandingsMode, 0);
    EXPECT_EQ(rules.InjuryMode, 1);
    EXPECT_EQ(rules.ScheduleFile.trimmed(), "Sked.skd");
    EXPECT_EQ(std::memcmp(&rules, &p.league.LeagueRules, sizeof rules), 0);
    rules.LeagueName.set("");
    filed.push_back(rules);
  }
  EXPECT_EQ(filed[0].ShotClockSeconds, filed[1].ShotClockSeconds);
  EXPECT_EQ(filed[0].ThreePointShot, filed[1].ThreePointShot);
  EXPECT_EQ(std::memcmp(&filed[0], &filed[1], sizeof(RulesRecord)), 0);
}

TEST_F(NewLeagueTest, FictionalPlayersFillTheTeamsUpToTheMaximumSilently) {
  NewLeagueRequest r = numbered("Players", 2, 3);
  r.quantityText = "20";
  r.maxPerTeam = 3;
  r.yearPosition = 95;  // 2015
  ASSERT_TRUE(CreateLeague(p, r));
  const std::string folder = season("Players");
  // The last record packs one byte short of its slot.
  EXPECT_EQ(base::FileLength(base::JoinPath(folder, kPlayerFileName)), 20u * kPlayerRecordLength - 1);
  int onTeams = 0;
  for (int slot : teamsInUse(folder)) {
    const TeamRecord t = filedTeam(folder, slot);
    int players = 0;
    for (int place = 1; place <= 30; ++place) players += t.Roster[place] != 0 ? 1 : 0;
    EXPECT_EQ(players, 3) << slot;
    onTeams += players;
  }
  EXPECT_EQ(onTeams, 18);
  PlayerRecord first{};
  base::RecordFile(base::JoinPath(folder, kPlayerFileName), kPlayerRecordLength).readRecord(1, first);
  EXPECT_EQ(+first.BaseYear, 2015);
  // The generator showed no summary: the creation's own message is the only one.
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"PLAYERS Created!"});
  EXPECT_TRUE(p.fiction.NewLeagueBatch);
}

TEST_F(NewLeagueTest, RandomCitiesAreDistinctAndLongEnough) {
  ASSERT_TRUE(RandomCitiesOffered(p));
  NewLeagueRequest r = numbered("Cities", 4, 5);
  r.randomCities = true;
  ASSERT_TRUE(CreateLeague(p, r));
  std::set<std::string> names;
  for (int slot : teamsInUse(season("Cities"))) {
    const TeamRecord t = filedTeam(season("Cities"), slot);
    EXPECT_GE(t.City.trimmed().size(), 3u);
    EXPECT_EQ(t.Abbreviation.trimmed(), t.City.trimmed().substr(0, 3));
    names.insert(t.City.trimmed());
  }
  EXPECT_EQ(names.size(), 20u);
}

// The draw favours the first names of the shipped city list, which are the largest cities, and reaches
// its last name. Each pass of the draw scripted: the first draw, then the six chances (a hit is a 1) each
// followed on a hit by the city drawn in its range.
TEST_F(NewLeagueTest, RandomCitiesAreDrawnOverTheWholeShippedListFromItsLargestCities) {
  ASSERT_EQ(p.fiction.FictionCityCount, 252);
  const int odds[] = {20, 200, 1000, 3000, 5000, 20000};
  const int ranges[] = {20, 50, 100, 200, 300, 252};
  // A pass whose first draw gives `first` and whose chance `hit` (1..6, 0 for none) gives `city`.
  const auto pass = [&](int first, int hit, int city) {
    testing_draws::Script(p, {{first, 5}});
    for (int step = 1; step <= 6; ++step) {
      testing_draws::Script(p, {{step == hit ? 1 : 2, odds[step - 1]}});
      if (step == hit) testing_draws::Script(p, {{city, ranges[step - 1]}});
    }
  };
  pass(1, 0, 0);    // slot 1
  pass(5, 0, 0);    // slot 13
  pass(3, 1, 20);   // slot 2
  pass(3, 2, 50);   // slot 14
  pass(3, 3, 100);  // slot 3
  pass(3, 4, 200);  // slot 15
  pass(3, 5, 300);  // slot 4: past the list, drawn again
  pass(3, 6, 252);
  pass(1, 0, 0);  // slot 16: taken, drawn again
  pass(2, 0, 0);
  NewLeagueRequest r = numbered("Cities", 2, 4);
  r.randomCities = true;
  ASSERT_TRUE(CreateLeague(p, r));

  const std::map<int, std::string> expected = {{1, "New York"},   {13, "Houston"},    {2, "St. Louis"},
                                               {14, "Rochester"}, {3, "Annapolis"},   {15, "Geneva"},
                                               {4, "Zurich"},     {16, "Los Angeles"}};
  for (const auto& [slot, city] : expected) EXPECT_EQ(filedTeam(season("Cities"), slot).City.trimmed(), city);
}

TEST_F(NewLeagueTest, TooFewCitiesAreRefusedBeforeAnythingIsMade) {
  p.fiction.FictionCities = {"",       "Aa",   "Boston",  "Cleveland", "Denver", "El Paso",
                             "Fresno", "Gary", "Houston", "Irvine",    "Joliet"};
  p.fiction.FictionCityCount = 10;
  NewLeagueRequest r = numbered("Few", 2, 5);
  r.randomCities = true;
  EXPECT_FALSE(CreateLeague(p, r));
  EXPECT_EQ(prompts->Messages(), std::vector<std::string>{"The City List Holds Too Few Names For 10 Teams!"});
  EXPECT_FALSE(base::PathExists(season("Few")));
}

class CityDrawTest : public ::testing::Test {
 protected:
  CityDrawTest() {
    p.fiction.FictionCities = {""};
    for (int c = 1; c <= 400; ++c) p.fiction.FictionCities.push_back("City" + std::to_string(c));
    p.fiction.FictionCityCount = 400;
  }
  Program p;
  std::vector<bool> used = std::vector<bool>(401, false);
};

TEST_F(CityDrawTest, EveryPassMakesItsDrawsAndTheLastHitWins) {
  using testing_draws::Script;
  used[2] = true;
  // Pass 1: city 2 from the first draw, no hits: used, drawn again. Pass 2: the 1-in-20 hit gives 7, the
  // 1-in-3000 hit gives 150, which stands.
  Script(p, {{2, 5},
             {3, 20},
             {2, 200},
             {5, 1000},
             {9, 3000},
             {2, 5000},
             {7, 20000},
             {4, 5},
             {1, 20},
             {7, 20},
             {2, 200},
             {5, 1000},
             {1, 3000},
             {150, 200},
             {2, 5000},
             {7, 20000}});
  EXPECT_EQ(DrawCity(p, used), "City150");
  EXPECT_TRUE(used[150]);
}

TEST_F(CityDrawTest, ShortNamesAreSkippedAndTheDrawAlwaysEnds) {
  // Only city 400, out of reach of all but the rarest draw, is usable: the draw still ends, with it.
  for (int c = 1; c < 400; ++c) p.fiction.FictionCities[static_cast<std::size_t>(c)] = " ab ";
  p.rng.seed(7);
  EXPECT_EQ(DrawCity(p, used), "City400");
  EXPECT_EQ(DrawCity(p, used), "");
}

TEST(TeamColorTest, DrawsAgainWhileTwoComponentsExceed200) {
  Program p;
  using testing_draws::Script;
  // (255, 202, 0) has red and green above 200: drawn again as (10, 20, 30).
  Script(p, {{256, 256}, {203, 256}, {1, 256}, {11, 256}, {21, 256}, {31, 256}});
  EXPECT_EQ(DrawTeamColor(p), 10 + 256 * 20 + 65536 * 30);
}

}  // namespace
