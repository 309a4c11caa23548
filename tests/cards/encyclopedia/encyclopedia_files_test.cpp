#include "cards/encyclopedia/encyclopedia_files.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "base/paths.h"
#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "cards/encyclopedia/encyclopedia_add.h"
#include "program/program.h"
#include "storage/records/setup_record.h"
#include "support/temp_folder.h"

namespace {

namespace fs = std::filesystem;

PlayerRecord Season(const char* first, const char* last, int year, int team, int minutes = 100) {
  PlayerRecord r{};
  r.FirstName.set(first);
  r.LastName.set(last);
  r.BaseYear = static_cast<std::int16_t>(year);
  r.TeamNumber = static_cast<std::int16_t>(team);
  StatLine line = r.Stats[1];
  line.Minutes = static_cast<std::int16_t>(minutes);
  r.Stats[1] = line;
  return r;
}

TeamRecord TeamSeason(const char* city, const char* abbrev, int year, int inUse = 1) {
  TeamRecord t{};
  t.InUse = static_cast<std::int16_t>(inUse);
  t.City.set(city);
  t.Abbreviation.set(abbrev);
  t.SeasonYear = static_cast<std::int16_t>(year);
  return t;
}

class EncyclopediaTest : public ::testing::Test {
 protected:
  EncyclopediaTest() {
    p.folders.DataRoot = folder.file("data");
    p.folders.ProgramFolder = folder.file("program");
    p.folders.SeasonsFolder = folder.file("data/Seasons");
    p.folders.LeagueFolder = folder.file("data/League");
    fs::create_directories(p.folders.SeasonsFolder);
    fs::create_directories(p.folders.LeagueFolder);
    fs::create_directories(p.folders.ProgramFolder);
    p.settings.QXsetup.CurrentEncyclopedia = 1;
    p.settings.QXsetup.EncName[1].set("ZQencyclopedia");
    p.settings.QXsetup.EncName[2].set("Old Times");
    prompts().defaultYes = true;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string players() const { return ZQENCYCLOPEDIA::PlayerFilePath(p); }
  std::string teams() const { return ZQENCYCLOPEDIA::TeamFilePath(p); }
  std::vector<std::string> lastNames() const {
    std::vector<std::string> names;
    for (const PlayerRecord& r : ZQENCYCLOPEDIA::ReadPlayerFile(players()))
      names.push_back(r.LastName.trimmed());
    return names;
  }
  // A season folder under the seasons folder holding these players and teams 1.. in order.
  std::string SeasonFolder(const char* name, const std::vector<PlayerRecord>& ps,
                           const std::vector<TeamRecord>& ts) {
    const std::string f = base::JoinPath(p.folders.SeasonsFolder, name);
    fs::create_directories(f);
    base::RecordFile pf(base::JoinPath(f, "ZQPLAYER"), 1500);
    for (std::size_t i = 0; i < ps.size(); ++i) pf.writeRecord(static_cast<std::int64_t>(i) + 1, ps[i]);
    base::RecordFile tf(base::JoinPath(f, "ZQTEAMS"), 1500);
    for (std::size_t i = 0; i < ts.size(); ++i) tf.writeRecord(static_cast<std::int64_t>(i) + 1, ts[i]);
    return f;
  }

  testsupport::TempFolder folder;
  Program p;
};

TEST_F(EncyclopediaTest, TheSeasonListLabelsWhatEachFileHoldsAndCountsThem) {
  // Two missing files: "None", and listing makes both, empty.
  EXPECT_EQ(ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p), std::vector<std::string>{"None"});
  ASSERT_TRUE(fs::exists(players()));
  ASSERT_TRUE(fs::exists(teams()));
  EXPECT_EQ(fs::file_size(players()), 0u);
  EXPECT_EQ(fs::file_size(teams()), 0u);
  EXPECT_EQ(ZQENCYCLOPEDIA::SeasonsIncludedList_Click({"None"}, "None"), std::nullopt);

  std::vector<PlayerRecord> ps = {Season("A", "One", 1876, 3),   Season("B", "Two", 1875, 3),
                                  Season("C", "Three", 1990, 0), Season("D", "Four", 1990, 999),
                                  Season("E", "Five", 1995, -4), Season("F", "Six", 2101, 5)};
  std::vector<TeamRecord> ts = {TeamSeason("Avon", "AVO", 1879), TeamSeason("Bree", "BRE", 1996),
                                TeamSeason("Dale", "DAL", 1997, 0)};
  for (int y = 2000; y < 2009; ++y) ps.push_back(Season("G", "Seven", y, 7));
  ps.push_back(Season("H", "Eight", 1996, 720));
  ts.push_back(TeamSeason("Ford", "FOR", 2050));
  ZQENCYCLOPEDIA::AppendPlayers(players(), ps);
  ZQENCYCLOPEDIA::AppendTeams(teams(), ts);
  const std::vector<std::string> list = ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
  ASSERT_EQ(list.size(), 14u);
  EXPECT_EQ(list[0], "1876 (Player)");
  EXPECT_EQ(list[1], "1995 (Player)");  // a negative team number passes
  EXPECT_EQ(list[2], "1996 (Player and Team)");
  EXPECT_EQ(list[12], "2050 (Team))");
  EXPECT_EQ(list[13], "Seasons: All 13");
  EXPECT_EQ(ZQENCYCLOPEDIA::SeasonsListText(list), "Seasons:13");

  EXPECT_EQ(ZQENCYCLOPEDIA::SeasonsIncludedList_Click(list, list[2]), "1996 (Player and Team)");
  EXPECT_EQ(ZQENCYCLOPEDIA::SeasonsIncludedList_Click(list, list[13]), "");
}

TEST_F(EncyclopediaTest, ATeamOnlySeasonReadsWithTwoBracketsAndTwelveSeasonsCountAll12) {
  std::vector<TeamRecord> ts;
  for (int y = 1996; y < 2008; ++y) ts.push_back(TeamSeason("Bree", "BRE", y));
  ZQENCYCLOPEDIA::AppendTeams(teams(), ts);
  const std::vector<std::string> list = ZQENCYCLOPEDIA::BuildSeasonsIncludedList(p);
  EXPECT_EQ(list.front(), "1996 (Team))");
  EXPECT_EQ(list.back(), "Seasons: All 12");
}

TEST_F(EncyclopediaTest, ChoosingTheFifthNameSavesItAndListsItsFiles) {
  p.settings.QXsetup.EncName[5].set("Fifth");
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePathOf(p, "Fifth"), {Season("A", "B", 1999, 1)});
  EXPECT_EQ(ZQENCYCLOPEDIA::EncyclopediaList_Click(p, 4),
            (std::vector<std::string>{"1999 (Player)", "Seasons: All 1"}));
  EXPECT_EQ(static_cast<int>(p.settings.QXsetup.CurrentEncyclopedia), 5);
  EXPECT_TRUE(fs::exists(base::JoinPath(p.folders.ProgramFolder, "ZqSetup2020.dat")));
}

TEST_F(EncyclopediaTest, CleanUpKeepsTheFirstOfEachDuplicateGroupInOrder) {
  PlayerRecord a = Season("Al", "A", 1990, 1), b = Season("Bo", "B", 1990, 1), c = Season("Cy", "C", 1990, 1);
  PlayerRecord a2 = Season("AL", "a", 1990, 0);  // differs only in letter case (and a deleted mark)
  PlayerRecord b2 = b;
  StatLine playoffs = b2.Stats[3];
  playoffs.Minutes = 77;  // line 3 is not part of the key
  b2.Stats[3] = playoffs;
  PlayerRecord c2 = Season(" Cy", "C", 1990, 1);  // a leading blank: not a duplicate
  ZQENCYCLOPEDIA::AppendPlayers(players(), {a, b, a2, c, b2, c2});
  p.league.AllPlayers.resize(2);
  p.league.AllPlayers[1].LastName.set("League");
  p.league.AllPlayersCount = 1;
  EXPECT_TRUE(ZQENCYCLOPEDIA::CLEANENCYCLOPEDIA_Click(p));
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"A", "B", "C", "C"}));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 4);
  EXPECT_EQ(prompts().shown.back().text, "Cleanup Complete!");
  // The league's player table is not the work area: a later save of it writes the league's players.
  EXPECT_EQ(p.league.AllPlayersCount, 1);
  EXPECT_EQ(p.league.AllPlayers[1].LastName.trimmed(), "League");

  // A No changes nothing; a missing file is made empty and left without a message.
  prompts().yesNo.push_back(false);
  EXPECT_FALSE(ZQENCYCLOPEDIA::CLEANENCYCLOPEDIA_Click(p));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 4);
  fs::remove(players());
  const std::size_t shown = prompts().shown.size();
  EXPECT_FALSE(ZQENCYCLOPEDIA::CLEANENCYCLOPEDIA_Click(p));
  EXPECT_EQ(fs::file_size(players()), 0u);
  EXPECT_EQ(prompts().shown.size(), shown + 1);  // the question alone
}

// The key reads the names as text: zero bytes in a name field (never written past the name) are blanks,
// so the season duplicates the same name padded with blanks.
TEST_F(EncyclopediaTest, CleanUpReadsZeroBytesOfANameAsBlanks) {
  const PlayerRecord padded = Season("Al", "Bird", 1990, 1);
  PlayerRecord zeros = padded;
  std::memset(zeros.FirstName.bytes + 2, 0, 13);
  std::memset(zeros.LastName.bytes + 4, 0, 11);
  ZQENCYCLOPEDIA::AppendPlayers(players(), {padded, zeros, Season("Bo", "Cole", 1990, 1)});
  EXPECT_TRUE(ZQENCYCLOPEDIA::CLEANENCYCLOPEDIA_Click(p));
  EXPECT_EQ(lastNames(), (std::vector<std::string>{"Bird", "Cole"}));
}

TEST_F(EncyclopediaTest, EraseAsksTwiceAndEmptiesBothFiles) {
  ZQENCYCLOPEDIA::AppendPlayers(players(), {Season("A", "B", 1999, 1)});
  prompts().yesNo = {true, false};
  EXPECT_FALSE(ZQENCYCLOPEDIA::ERASEENCYCLOPEDIA_Click(p));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 1);
  prompts().yesNo = {true, true};
  EXPECT_TRUE(ZQENCYCLOPEDIA::ERASEENCYCLOPEDIA_Click(p));
  EXPECT_EQ(fs::file_size(players()), 0u);
  EXPECT_EQ(fs::file_size(teams()), 0u);  // the missing team file is made empty
  EXPECT_EQ(prompts().shown[2].text, "Delete the entire encyclopedia?");
  EXPECT_EQ(prompts().shown[3].text, "Confirm...Delete the entire encyclopedia?");
}

TEST_F(EncyclopediaTest, DeleteFoundRecordsMarksOnlyTheFileTheSearchListed) {
  EXPECT_FALSE(ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p));
  EXPECT_EQ(prompts().shown.back().text, "No records found to delete!");
  std::vector<PlayerRecord> ps;
  for (int k = 1; k <= 9; ++k)
    ps.push_back(Season("P", std::to_string(k).c_str(), 1990 + (k == 9 ? 5 : 0), 4));
  ZQENCYCLOPEDIA::AppendPlayers(players(), ps);
  ZQENCYCLOPEDIA::AppendTeams(teams(), {TeamSeason("Avon", "AVO", 1990), TeamSeason("Bree", "BRE", 1995)});
  const std::string playerBytes = base::ReadWholeFile(players());

  // After a team search the found numbers are team records: no player record changes.
  p.encyclopedia.FoundRecords = {2};
  p.encyclopedia.FoundInTeamFile = true;
  EXPECT_TRUE(ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p));
  EXPECT_EQ(base::ReadWholeFile(players()), playerBytes);
  EXPECT_EQ(static_cast<int>(ZQENCYCLOPEDIA::ReadTeamFile(teams())[1].InUse), 0);
  EXPECT_EQ(static_cast<int>(ZQENCYCLOPEDIA::ReadTeamFile(teams())[0].InUse), 1);

  p.encyclopedia.FoundRecords = {5, 9};
  p.encyclopedia.FoundInTeamFile = false;
  EXPECT_TRUE(ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p));
  const std::vector<PlayerRecord> after = ZQENCYCLOPEDIA::ReadPlayerFile(players());
  EXPECT_EQ(static_cast<int>(after[4].TeamNumber), 0);
  EXPECT_EQ(static_cast<int>(after[8].TeamNumber), 0);
  EXPECT_EQ(static_cast<int>(after[3].TeamNumber), 4);
  EXPECT_EQ(after[8].LastName.trimmed(), "9");
  EXPECT_EQ(p.encyclopedia.EncPlayerSeasons[1995 - kEncFirstSeason], 0);  // its only record went
  EXPECT_EQ(p.encyclopedia.EncPlayerSeasons[1990 - kEncFirstSeason], 1);

  // A number past the end of a file shortened since the search writes a deleted record there; the
  // records before it keep their bytes.
  const std::string kept = base::ReadWholeFile(players());
  p.encyclopedia.FoundRecords = {12};
  EXPECT_TRUE(ZQENCYCLOPEDIA::DELETEFOUNDRECORDS_Click(p));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 12);
  EXPECT_EQ(base::ReadWholeFile(players()).substr(0, kept.size()), kept);
  EXPECT_EQ(static_cast<int>(ZQENCYCLOPEDIA::ReadPlayerFile(players())[11].TeamNumber), 0);
}

TEST_F(EncyclopediaTest, AddingTwoSeasonsAppendsThemInOrderThroughTheTeamLoad) {
  TeamRecord draftTeam = TeamSeason("Bree", "BRE", 2001);
  draftTeam.DraftFlag.set("D");
  // A team with games and its markers set is not written by the load: its stored type stays unset.
  draftTeam.Wins = 5;
  draftTeam.ConferenceMarker = 99;
  draftTeam.SplitRecordsMarker = 99;
  const std::string first = SeasonFolder(
      "2000", {Season("A", "Ann", 2000, 1), Season("B", "Ben", 2000, 999), Season("C", "Cal", 2000, 1005)},
      {TeamSeason("Avon", "AVO", 2000), TeamSeason("Gone", "GON", 2000, 0)});
  const std::string second =
      SeasonFolder("2001", {Season("D", "Dee", 2001, 1)}, {draftTeam, TeamSeason("Crick", "", 2001)});
  const std::string open = SeasonFolder("open", {}, {TeamSeason("Open League", "OPL", 2010)});
  p.folders.LeagueFolder = open;
  p.league.LeagueRules.PlayoffModule = 1;
  ZQENCYCLOPEDIA::AppendPlayers(players(), {Season("Old", "Old", 1990, 1)});

  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {first, second}, true, true, false),
            ZQENCADD::AddResult::Added);
  EXPECT_EQ(prompts().shown[0].text, "Add PLAYER and TEAM data to the encyclopedia ZQencyclopedia?");
  EXPECT_EQ(prompts().shown.back().text, "Encyclopedia Update Complete!");
  const std::vector<PlayerRecord> ps = ZQENCYCLOPEDIA::ReadPlayerFile(players());
  ASSERT_EQ(ps.size(), 5u);
  EXPECT_EQ(ps[1].LastName.trimmed(), "Ann");
  EXPECT_EQ(ps[1].SeasonTeamAbbrev.trimmed(), "AVO");
  EXPECT_EQ(ps[2].SeasonTeamAbbrev.trimmed(), "FA");
  EXPECT_EQ(ps[3].SeasonTeamAbbrev.trimmed(), "FA");
  EXPECT_EQ(static_cast<int>(ps[1].Reserved1120), 0);
  EXPECT_EQ(static_cast<int>(ps[4].Reserved1120), 99);  // his team was a draft team
  EXPECT_EQ(static_cast<int>(ps[4].Reserved1121), 99);  // added while a playoff league is open
  const std::vector<TeamRecord> ts = ZQENCYCLOPEDIA::ReadTeamFile(teams());
  ASSERT_EQ(ts.size(), 3u);
  EXPECT_EQ(ts[0].City.trimmed(), "Avon");
  EXPECT_EQ(ts[2].Abbreviation.trimmed(), "Cri");  // the load's default for a blank abbreviation
  EXPECT_EQ(ts[1].TeamType.bytes[0], '\0');
  EXPECT_EQ(p.encyclopedia.EncPlayerSeasons[2001 - kEncFirstSeason], 1);
  EXPECT_EQ(p.encyclopedia.EncTeamSeasons[2000 - kEncFirstSeason], 1);
  // The load brought the season's team file up to date; the open league and its teams are back.
  const std::vector<TeamRecord> stored = ZQENCYCLOPEDIA::ReadTeamFile(base::JoinPath(second, "ZQTEAMS"));
  ASSERT_EQ(stored.size(), 720u);
  EXPECT_EQ(stored[1].Abbreviation.trimmed(), "Cri");
  EXPECT_EQ(static_cast<int>(stored[1].ConferenceMarker), 99);
  EXPECT_EQ(p.folders.LeagueFolder, open);
  EXPECT_EQ(p.league.Teams[1].City.trimmed(), "Open League");

  // The delete box empties both files first.
  prompts().shown.clear();
  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {second}, false, true, true),
            ZQENCADD::AddResult::ErasedAndAdded);
  EXPECT_EQ(prompts().shown[0].text, "Add TEAM data to the encyclopedia ZQencyclopedia?");
  EXPECT_EQ(prompts().shown[1].text, "Delete Current Encyclopedia?");
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 0);
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(teams()), 2);
  EXPECT_EQ(ZQENCYCLOPEDIA::SeasonLabels(p), std::vector<std::string>{"2001 (Team))"});

  // A season folder without league files gets an empty player file and the load's team file, and adds
  // nothing.
  const std::string bare = base::JoinPath(p.folders.SeasonsFolder, "bare");
  fs::create_directories(bare);
  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {bare}, true, true, false), ZQENCADD::AddResult::Added);
  ASSERT_TRUE(fs::exists(base::JoinPath(bare, "ZQPLAYER")));
  EXPECT_EQ(fs::file_size(base::JoinPath(bare, "ZQPLAYER")), 0u);
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(base::JoinPath(bare, "ZQTEAMS")), 720);
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(teams()), 2);
}

// After an add the league-wide player table holds the players of the last season added, as written.
TEST_F(EncyclopediaTest, AfterAnAddThePlayerTableHoldsTheLastSeasonAdded) {
  p.league.AllPlayers.assign(4, Season("O", "Open", 2010, 1));
  p.league.AllPlayersCount = 3;
  const std::string first =
      SeasonFolder("2000", {Season("A", "Ann", 2000, 1)}, {TeamSeason("Avon", "AVO", 2000)});
  const std::string second = SeasonFolder("2001", {Season("D", "Dee", 2001, 1), Season("E", "Eve", 2001, 0)},
                                          {TeamSeason("Bree", "BRE", 2001)});
  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {first, second}, true, false, false),
            ZQENCADD::AddResult::Added);
  ASSERT_EQ(p.league.AllPlayersCount, 2);
  ASSERT_GE(p.league.AllPlayers.size(), 3u);
  EXPECT_EQ(p.league.AllPlayers[1].LastName.trimmed(), "Dee");
  EXPECT_EQ(p.league.AllPlayers[1].SeasonTeamAbbrev.trimmed(), "BRE");
  EXPECT_EQ(p.league.AllPlayers[2].SeasonTeamAbbrev.trimmed(), "FA");
}

// Emptying the encyclopedia before an add saves the settings record; a No to the emptying saves nothing.
TEST_F(EncyclopediaTest, EmptyingBeforeAnAddSavesTheSettings) {
  const std::string season =
      SeasonFolder("2001", {Season("D", "Dee", 2001, 1)}, {TeamSeason("Avon", "AVO", 2001)});
  const std::string settings = base::JoinPath(p.folders.ProgramFolder, kSetupFileName);
  prompts().yesNo = {true, false};
  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {season}, true, true, true), ZQENCADD::AddResult::Nothing);
  EXPECT_FALSE(fs::exists(settings));
  prompts().yesNo = {true, true};
  p.settings.QXsetup.EncName[3].set("Golden Age");
  ASSERT_EQ(ZQENCADD::AddDataCommand_Click(p, {season}, true, true, true),
            ZQENCADD::AddResult::ErasedAndAdded);
  ASSERT_TRUE(fs::exists(settings));
  base::RecordFile file(settings, kSetupRecordLength);
  SetupRecord stored{};
  file.readRecord(1, stored);
  EXPECT_EQ(stored.EncName[3].trimmed(), "Golden Age");
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(players()), 1);
}

TEST_F(EncyclopediaTest, AddRefusesWithoutAFolderOrADataKind) {
  EXPECT_EQ(ZQENCADD::AddDataCommand_Click(p, {}, true, true, false), ZQENCADD::AddResult::Nothing);
  EXPECT_EQ(prompts().shown.back().text, "You must select at least one season folder.");
  EXPECT_EQ(ZQENCADD::AddDataCommand_Click(p, {"x"}, false, false, false), ZQENCADD::AddResult::Nothing);
  EXPECT_EQ(prompts().shown.back().title, "Invalid Choice!");
  EXPECT_FALSE(fs::exists(players()));
}

TEST_F(EncyclopediaTest, ARenameCarriesThePlayerFileAloneAndNeverOverwritesOne) {
  const std::string oldPlayers = ZQENCYCLOPEDIA::PlayerFilePathOf(p, "Old Times");
  ZQENCYCLOPEDIA::AppendPlayers(oldPlayers, {Season("A", "B", 1999, 1), Season("C", "D", 1999, 1)});
  ZQENCYCLOPEDIA::AppendTeams(ZQENCYCLOPEDIA::TeamFilePathOf(p, "Old Times"),
                              {TeamSeason("Avon", "AVO", 1999)});
  std::vector<std::string> shown(10);
  for (int i = 1; i <= 10; ++i)
    shown[static_cast<std::size_t>(i - 1)] = p.settings.QXsetup.EncName[i].trimmed();
  std::vector<std::string> boxes = shown;
  boxes[1] = " Classics ";
  boxes[2] = "1";                          // a short name is a name
  boxes[3] = "a/b";                        // not one file name: kept as it was
  boxes[4] = std::string(20, 'x') + "yz";  // cut to its first 20 characters
  ASSERT_TRUE(ZqEncEditNames::Command1_Click(p, boxes, shown));
  EXPECT_EQ(p.settings.QXsetup.EncName[2].str(), " Classics" + std::string(11, ' '));  // as typed
  EXPECT_EQ(p.settings.QXsetup.EncName[3].trimmed(), "1");
  EXPECT_EQ(p.settings.QXsetup.EncName[4].trimmed(), shown[3]);
  EXPECT_EQ(p.settings.QXsetup.EncName[5].str(), std::string(20, 'x'));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(p.folders.DataRoot + "/CLASSICS"), 2);  // the new name in upper case
  EXPECT_FALSE(fs::exists(p.folders.DataRoot + "/Classics"));
  EXPECT_FALSE(fs::exists(ZQENCYCLOPEDIA::TeamFilePathOf(p, "Classics"))) << "the team file keeps its name";
  EXPECT_TRUE(fs::exists(oldPlayers));
  // A renamed encyclopedia without a player file gets an empty one under its old name, and nothing new.
  shown[1] = "Classics";
  shown[2] = "1";
  shown[5] = "Unused";
  const std::string missing = p.folders.DataRoot + "/UNUSED";
  ASSERT_FALSE(fs::exists(missing));
  boxes = shown;
  boxes[5] = "Fresh";
  ASSERT_TRUE(ZqEncEditNames::Command1_Click(p, boxes, shown));
  EXPECT_TRUE(fs::exists(missing));
  EXPECT_EQ(fs::file_size(missing), 0u);
  EXPECT_FALSE(fs::exists(ZQENCYCLOPEDIA::PlayerFilePathOf(p, "Fresh")));
  EXPECT_FALSE(fs::exists(p.folders.DataRoot + "/Unused"));

  // Back to a name whose files exist: nothing is overwritten.
  ZQENCYCLOPEDIA::AppendPlayers(ZQENCYCLOPEDIA::PlayerFilePathOf(p, "Other"), {Season("X", "Y", 1980, 1)});
  shown[1] = "Classics";
  boxes = shown;
  boxes[1] = "Other";
  ASSERT_TRUE(ZqEncEditNames::Command1_Click(p, boxes, shown));
  EXPECT_EQ(ZQENCYCLOPEDIA::RecordCount(ZQENCYCLOPEDIA::PlayerFilePathOf(p, "Other")), 1);
  EXPECT_NE(prompts().shown.back().text.find("exists already"), std::string::npos);
}

TEST_F(EncyclopediaTest, AnAbbreviationChangeTouchesOnlyExactMatches) {
  PlayerRecord bos = Season("A", "B", 1999, 1), lower = Season("C", "D", 1999, 1);
  bos.SeasonTeamAbbrev.set("BOS");
  lower.SeasonTeamAbbrev.set("bos");
  ZQENCYCLOPEDIA::AppendPlayers(players(), {bos, lower, bos});
  p.league.AllPlayers.assign(11, PlayerRecord{});
  // The hourglass comes after the question and goes before the closing message.
  std::vector<std::string> steps;
  const auto working = [&](bool on) {
    steps.push_back((on ? "hourglass after " : "default after ") + std::to_string(prompts().shown.size()));
  };
  EXPECT_EQ(ZqEditEncyclopediaTeamAbbreviations::EditCommand_Click(p, " BOS ", "BSNX", working), 2);
  EXPECT_EQ(steps, (std::vector<std::string>{"hourglass after 1", "default after 1"}));
  EXPECT_EQ(p.league.AllPlayersCount, 3);  // the player file's record count
  EXPECT_EQ(prompts().shown[0].text, "Confirm: Change All Players With 'BOS' to 'BSNX?");
  const std::vector<PlayerRecord> ps = ZQENCYCLOPEDIA::ReadPlayerFile(players());
  EXPECT_EQ(ps[0].SeasonTeamAbbrev.trimmed(), "BSN");
  EXPECT_EQ(ps[1].SeasonTeamAbbrev.trimmed(), "bos");
  EXPECT_EQ(prompts().shown.back().text, "Modification Complete!");
}

}  // namespace
