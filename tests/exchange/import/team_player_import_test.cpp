#include "exchange/import/team_player_import.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "exchange/import/statistics_import.h"
#include "storage/records/daily_lineup_record.h"
#include "storage/team_file.h"
#include "support/child_process.h"
#include "support/free_space.h"
#include "support/league_file_fixture.h"
#include "support/record_bytes.h"

namespace {

class TeamPlayerImportTest : public fixture_league::LeagueFileTest {
 protected:
  TeamPlayerImportTest() {
    p.folders.SeasonsFolder = root.path();
    other = base::JoinPath(root.path(), "Other League");
    std::filesystem::create_directories(other);
    fixture_league::WriteLeague(other);
  }
  std::string OtherFile(const std::string& name) const { return base::JoinPath(other, name); }
  // Every file of a folder with its bytes.
  static std::map<std::string, std::string> FolderBytes(const std::string& folder) {
    std::map<std::string, std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
      out[e.path().filename().string()] = record_bytes::ReadWholeFile<std::string>(e.path().string());
    return out;
  }
  std::string other;
};

TEST_F(TeamPlayerImportTest, ATeamTakesNumbersByRosterPlaceAfterTheLastRecord) {
  // The other league's Boston has players at places 1, 2 and 30 only.
  {
    base::RecordFile teams(OtherFile(kTeamFileName), kTeamRecordLength);
    TeamRecord boston{};
    teams.readRecord(2, boston);
    boston.Roster[30] = boston.Roster[3];
    for (int i = 3; i <= 29; ++i) boston.Roster[i] = 0;
    teams.writeRecord(2, boston);
  }
  const auto otherTeams = record_bytes::ReadFileBytes(OtherFile(kTeamFileName));
  const auto otherPlayers = record_bytes::ReadFileBytes(OtherFile(kPlayerFileName));
  const std::string open = p.folders.LeagueFolder;
  const int n = ZqImportSpreadsheet::PlayerRecordCount(p);

  const auto rows = ZQIMPORTTEAM::FillTeamList(p, other);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].Team, 2);
  EXPECT_EQ(rows[1].Text, "Boston              ");
  ASSERT_TRUE(ZQIMPORTTEAM::ImportTeam(p, other, 2, 7));

  EXPECT_EQ(p.folders.LeagueFolder, open);
  const TeamRecord t = TeamInFile(7);
  EXPECT_EQ(+t.InUse, 1);
  EXPECT_EQ(t.City.trimmed(), "Boston");
  EXPECT_EQ(+t.Roster[1], n + 1);
  EXPECT_EQ(+t.Roster[2], n + 2);
  EXPECT_EQ(+t.Roster[3], 0);
  EXPECT_EQ(+t.Roster[30], n + 30);
  EXPECT_EQ(+PlayerInFile(n + 30).TeamNumber, 7);
  EXPECT_EQ(+PlayerInFile(n + 30).PlayerId, n + 30);
  EXPECT_EQ(+PlayerInFile(n + 3).PlayerId, 0);
  EXPECT_EQ(ZqImportSpreadsheet::PlayerRecordCount(p), n + 30);
  EXPECT_EQ(+p.league.Teams[7].InUse, 1);
  EXPECT_TRUE(p.dashboard.NewsRefresh);
  EXPECT_EQ(record_bytes::ReadFileBytes(OtherFile(kTeamFileName)), otherTeams);
  EXPECT_EQ(record_bytes::ReadFileBytes(OtherFile(kPlayerFileName)), otherPlayers);
}

TEST_F(TeamPlayerImportTest, TeamImportRefusalsWriteNothing) {
  const auto players = record_bytes::ReadFileBytes(file(kPlayerFileName));
  EXPECT_FALSE(ZQIMPORTTEAM::ImportTeam(p, other, 0, 7));
  EXPECT_EQ(prompts().shown.back().text, "A team has not been selected!");
  EXPECT_EQ(prompts().shown.back().title, "No team selected!");
  EXPECT_FALSE(ZQIMPORTTEAM::ImportTeam(p, other, 2, 1));
  EXPECT_EQ(prompts().shown.back().text, "You must select a blank location!");
  // A player file with room for fewer than 30 more players.
  std::filesystem::resize_file(file(kPlayerFileName), (kMaxPlayerRecord - 29) * kPlayerRecordLength);
  EXPECT_FALSE(ZQIMPORTTEAM::ImportTeam(p, other, 2, 7));
  EXPECT_EQ(prompts().shown.back().text, "Data base is full!");
  EXPECT_EQ(+TeamInFile(7).InUse, 0);
}

TEST_F(TeamPlayerImportTest, APlayerJoinsTheTeamAtItsFirstFreePlaceUnderTheNextNumber) {
  const std::string open = p.folders.LeagueFolder;
  const auto teams = ZqImportPlayer::FillTeamList(p, other, 1);
  ASSERT_EQ(teams.size(), 4u);
  EXPECT_EQ(teams[0].Text.substr(0, 13), "2016 Atlanta ");
  const auto rows = ZqImportPlayer::LoadOtherTeam(p, other, 3);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0].Text.size(), 43u);
  EXPECT_EQ(p.folders.LeagueFolder, open);
  const PlayerRecord chosen = p.teamSlots.Player(Side::Home, rows[0].Place);
  const int n = ZqImportSpreadsheet::PlayerRecordCount(p);
  // What the daily lineups of slot 1 hold at the place the player takes: the import leaves it, and the
  // team's save writes it as his.
  DailyLineupRecord held{};
  held.DailyVersion = kDailyLineupVersion;
  held.InactiveDates[1] = 205;
  p.teamSlots.DailyLineups.at(TeamSlots::kPlacesPerSlot + 14) = held;

  ASSERT_TRUE(ZqImportPlayer::ImportPlayer(p, other, 1, RosterPlace{rows[0].Place}));
  EXPECT_EQ(prompts().shown.back().text,
            chosen.FirstName.trimmed() + " " + chosen.LastName.trimmed() + " has been imported!");
  // The player went through the program folder's transfer file, as its record 1.
  const std::string transfer = base::JoinPath(p.folders.ProgramFolder, "ImportPlayer");
  EXPECT_GE(std::filesystem::file_size(transfer), 1001u);
  PlayerRecord carried{};
  base::RecordFile(transfer, kPlayerRecordLength).readRecord(1, carried);
  EXPECT_EQ(0, std::memcmp(&carried, &chosen, sizeof(PlayerRecord)));
  EXPECT_EQ(p.folders.LeagueFolder, open);
  const TeamRecord atlanta = TeamInFile(1);
  EXPECT_EQ(+atlanta.Roster[14], n + 1);
  const PlayerRecord r = PlayerInFile(n + 1);
  EXPECT_EQ(+r.TeamNumber, 1);
  EXPECT_EQ(r.LastName.trimmed(), chosen.LastName.trimmed());
  for (int pos = 1; pos <= 5; ++pos) EXPECT_EQ(+r.DepthRank[pos], 0);
  DailyLineupRecord daily{};
  base::RecordFile(file(kDailyLineupFileName), kDailyLineupRecordLength).readRecord(n + 1, daily);
  EXPECT_EQ(daily.InactiveDates[1], 205);
  // The same player again: another record.
  ASSERT_TRUE(ZqImportPlayer::ImportPlayer(p, other, 1, RosterPlace{rows[0].Place}));
  EXPECT_EQ(+TeamInFile(1).Roster[15], n + 2);
}

// A place whose player has left the team (team number + 1000) is the first free one, however many
// games he played; his record stays as it was.
TEST_F(TeamPlayerImportTest, AFormerPlayersPlaceIsTakenEvenAfterHisGames) {
  const int former = TeamInFile(1).Roster[3];
  ASSERT_GT(former, 0);
  PlayerRecord left = PlayerInFile(former);
  left.TeamNumber = 1001;
  StatLine played = left.Stats[kReplaySet];
  played.Games = 40;
  left.Stats[kReplaySet] = played;
  base::RecordFile(file(kPlayerFileName), kPlayerRecordLength).writeRecord(former, left);
  const auto rows = ZqImportPlayer::LoadOtherTeam(p, other, 3);
  ASSERT_FALSE(rows.empty());
  const int n = ZqImportSpreadsheet::PlayerRecordCount(p);

  ASSERT_TRUE(ZqImportPlayer::ImportPlayer(p, other, 1, RosterPlace{rows[0].Place}));
  EXPECT_EQ(+TeamInFile(1).Roster[3], n + 1);
  EXPECT_EQ(+PlayerInFile(n + 1).TeamNumber, 1);
  EXPECT_EQ(+PlayerInFile(former).TeamNumber, 1001);
  EXPECT_EQ(+PlayerInFile(former).Stats[kReplaySet].Games, 40);
}

// Every row of the player import's team list shows the season year of the listed league's record of the
// team current in the window: the receiving team's number at first, the clicked team's later.
TEST_F(TeamPlayerImportTest, EveryTeamRowShowsTheYearOfTheCurrentTeamsRecord) {
  {
    base::RecordFile teams(OtherFile(kTeamFileName), kTeamRecordLength);
    TeamRecord boston{};
    teams.readRecord(2, boston);
    boston.SeasonYear = 1999;
    teams.writeRecord(2, boston);
  }
  const struct {
    int current;
    const char* year;
  } cases[] = {{2, "1999 "}, {1, "2016 "}, {7, "0 "}};
  for (const auto& c : cases) {
    const auto rows = ZqImportPlayer::FillTeamList(p, other, c.current);
    ASSERT_EQ(rows.size(), 4u);
    for (const auto& row : rows) EXPECT_EQ(row.Text.rfind(c.year, 0), 0u) << c.current << ": " << row.Text;
  }
  EXPECT_EQ(ZqImportPlayer::FillTeamList(p, other, 2)[1].Text, "1999 Boston              ");
}

// Any folder's teams are listed and taken: one outside the seasons folder, and the open league's own;
// a folder without a team file lists none.
TEST_F(TeamPlayerImportTest, AnyFolderListsItsTeamsTheOpenLeaguesToo) {
  p.folders.SeasonsFolder = base::JoinPath(root.path(), "Seasons");
  std::filesystem::create_directories(p.folders.SeasonsFolder);
  EXPECT_EQ(ZQIMPORTTEAM::FillTeamList(p, other).size(), 4u);
  EXPECT_EQ(ZqImportPlayer::FillTeamList(p, other, 1).size(), 4u);
  EXPECT_EQ(ZQIMPORTTEAM::FillTeamList(p, p.folders.LeagueFolder).size(), 4u);
  EXPECT_TRUE(ZQIMPORTTEAM::FillTeamList(p, p.folders.SeasonsFolder).empty());
  EXPECT_EQ(ZqImportPlayer::LoadOtherTeam(p, p.folders.LeagueFolder, 2).size(), 13u);
  ASSERT_TRUE(ZQIMPORTTEAM::ImportTeam(p, p.folders.LeagueFolder, 2, 7));
  EXPECT_EQ(TeamInFile(7).City.trimmed(), "Boston");
}

// A copy never takes a record that the other league's player file cuts short: the team whose roster
// names such a record is refused, as is that player alone, with the file named and nothing written in
// either league. Any other damage of that league is copied as the rosters read it: a record past the
// end of the file is no player and is left out, and a player of another team is copied like any.
TEST_F(TeamPlayerImportTest, ACopyNeverTakesARecordThatThePlayerFileCutsShort) {
  const std::string players = OtherFile(kPlayerFileName), teams = OtherFile(kTeamFileName);
  const auto whole = record_bytes::ReadFileBytes(players), rosters = record_bytes::ReadFileBytes(teams);
  const std::string cut = "its player file \"" + players +
                          "\" is damaged: it ends inside player record 52, which the roster of team 4 "
                          "(Denver) names at place 13";
  const struct {
    long length;  // of the other league's player file; -1: no file
    int team;     // imported
    std::string why;
    int players = 0;  // places of the copy, when imported
    int place = 0;    // of team 4's first place, when another
  } cases[] = {
      {51 * kPlayerRecordLength + 1100, 4, cut},
      {51 * kPlayerRecordLength + 1100, 1, "", 13},
      {40 * kPlayerRecordLength, 4, "", 1},  // Denver's places 1 to 13 are records 40 to 52
      {-1, 4, "", 0},
      {static_cast<long>(whole.size()), 4, "", 13, 14},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + " " + std::to_string(c.team));
    std::filesystem::remove(players);
    if (c.length >= 0) {
      auto cutFile = whole;
      cutFile.resize(static_cast<std::size_t>(c.length));
      record_bytes::WriteFileBytes(players, cutFile);
    }
    auto roster = rosters;
    const auto entry = static_cast<std::int16_t>(c.place);
    if (c.place != 0) std::memcpy(&roster[3 * kTeamRecordLength + 180], &entry, sizeof entry);
    record_bytes::WriteFileBytes(teams, roster);
    const auto open = FolderBytes(p.folders.LeagueFolder), others = FolderBytes(other);
    prompts().shown.clear();
    const bool imported = ZQIMPORTTEAM::ImportTeam(p, other, c.team, 7);
    // Loading the other league's team makes its missing daily lineup file, empty; nothing else changes.
    auto after = FolderBytes(other);
    if (!others.contains(kDailyLineupFileName) && after[kDailyLineupFileName].empty())
      after.erase(kDailyLineupFileName);
    EXPECT_TRUE(after == others);
    if (!c.why.empty()) {
      EXPECT_FALSE(imported);
      EXPECT_EQ(prompts().Messages(),
                std::vector<std::string>{"The team could not be imported from the folder \"" + other +
                                         "\": " + c.why + ". Nothing was imported."});
      ASSERT_EQ(prompts().shown.size(), 1u);
      EXPECT_EQ(prompts().shown[0].title, "Import Team");
      EXPECT_TRUE(FolderBytes(p.folders.LeagueFolder) == open);
      EXPECT_EQ(+p.league.Teams[7].InUse, 0);
      continue;
    }
    ASSERT_TRUE(imported);
    int copied = 0;
    for (int place = 1; place <= 30; ++place) copied += TeamInFile(7).Roster[place] > 0 ? 1 : 0;
    EXPECT_EQ(copied, c.players);
    // The slot is empty again for the next case.
    TeamRecord empty{};
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(7, empty);
    ZQLOAD::LoadAllTeams(p);
  }
  // The player import takes Denver's whole players and refuses the one the file cuts short.
  std::filesystem::remove(players);
  auto cutFile = whole;
  cutFile.resize(51 * kPlayerRecordLength + 1100);
  record_bytes::WriteFileBytes(players, cutFile);
  record_bytes::WriteFileBytes(teams, rosters);
  const auto rows = ZqImportPlayer::LoadOtherTeam(p, other, 4);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_TRUE(ZqImportPlayer::ImportPlayer(p, other, 1, RosterPlace{1}));
  const auto open = FolderBytes(p.folders.LeagueFolder);
  prompts().shown.clear();
  EXPECT_FALSE(ZqImportPlayer::ImportPlayer(p, other, 1, RosterPlace{13}));
  EXPECT_EQ(prompts().Messages(),
            std::vector<std::string>{"The player could not be imported from the folder \"" + other +
                                     "\": " + cut + ". Nothing was imported."});
  EXPECT_EQ(prompts().shown.at(0).title, "Import Player");
  EXPECT_TRUE(FolderBytes(p.folders.LeagueFolder) == open);
}

// A team or player import that cannot write (a full disk, a league folder that may not be written, league
// files that may not be written in a folder that may) tells the user why and leaves the league's files
// and its teams in memory as they were, without a journal.
TEST_F(TeamPlayerImportTest, AnImportThatCannotWriteSaysSoAndChangesNothing) {
  const auto rows = ZqImportPlayer::LoadOtherTeam(p, other, 3);
  ASSERT_FALSE(rows.empty());
  const RosterPlace place{rows[0].Place};
  const std::string kept = "The league files are as they were before the import.";
  // `why`: what each message says of the cause.
  auto check = [&](const char* how, const std::string& why) {
    SCOPED_TRACE(how);
    const auto before = FolderBytes(p.folders.LeagueFolder);
    prompts().shown.clear();
    EXPECT_FALSE(ZQIMPORTTEAM::ImportTeam(p, other, 2, 7));
    ASSERT_EQ(prompts().Messages().size(), 1u);
    const std::string team = prompts().Messages()[0];
    EXPECT_EQ(team.rfind("The team could not be imported: ", 0), 0u) << team;
    EXPECT_NE(team.find(kept), std::string::npos) << team;
    EXPECT_NE(team.find(why), std::string::npos) << team;
    EXPECT_EQ(prompts().shown[0].title, "Import Team");
    EXPECT_EQ(+p.league.Teams[7].InUse, 0);

    prompts().shown.clear();
    EXPECT_FALSE(ZqImportPlayer::ImportPlayer(p, other, 1, place));
    ASSERT_EQ(prompts().Messages().size(), 1u);
    const std::string player = prompts().Messages()[0];
    EXPECT_EQ(player.rfind("The player could not be imported: ", 0), 0u) << player;
    EXPECT_NE(player.find(kept), std::string::npos) << player;
    EXPECT_NE(player.find(why), std::string::npos) << player;
    EXPECT_EQ(+p.league.Teams[1].Roster[14], 0);  // where the player would have gone
    EXPECT_TRUE(FolderBytes(p.folders.LeagueFolder) == before);
  };
  {
    testsupport::LimitedFreeSpace full(0);
    check("full disk", "no space left for ");
  }
  for (const bool folderWritable : {false, true}) {
    const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(
        p.folders.LeagueFolder,
        [&] { check(folderWritable ? "read-only files" : "read-only", ": permission denied. "); },
        folderWritable ? std::vector<std::string>{p.folders.LeagueFolder} : std::vector<std::string>{});
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    testsupport::ReportChildFailures(run);
  }
}

}  // namespace
