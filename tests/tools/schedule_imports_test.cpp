#include "tools/schedule_imports.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "storage/league_journal.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "support/league_file_fixture.h"

namespace {

TEST(ScheduleMonthTest, TheSevenSeasonMonths) {
  const std::pair<const char*, int> cases[] = {{"Wed Oct 18 2017", 10}, {"Sun Apr 01 2018", 4},
                                               {"Mon Jan 15 2018", 1},  {"Sat Sep 30 2017", 0},
                                               {"Oct 18", 0},           {"", 0}};
  for (const auto& [date, month] : cases) EXPECT_EQ(ZqMakersToolForm::ScheduleMonth(date), month) << date;
}

class ScheduleImportTest : public fixture_league::LeagueFileTest {
 protected:
  ScheduleImportTest() {
    p.folders.ProgramFolder = root.path();  // the schedule file lies in the program folder
    p.folders.SeasonsFolder = base::JoinPath(root.path(), "Seasons");
    // The teams after the league's four are named, as a blank name would match every name.
    for (int t = 5; t <= 99; ++t)
      p.league.Teams[static_cast<std::size_t>(t)].City.set("Other " + std::to_string(t));
  }
  std::string City(int team) { return TeamInFile(team).City.trimmed(); }
  void WriteGames(const std::string& text) {
    std::ofstream(base::JoinPath(root.path(), ZqMakersToolForm::kProScheduleFileName)) << text;
  }
  std::string Game(const std::string& date, int visitor, int home) {
    return date + ",7:30 pm," + City(visitor) + " Blues,,\"" + City(home) + " Reds\",,,,,\n";
  }
  ScheduleGameRecord GameInFile(int g) {
    ScheduleGameRecord r{};
    base::RecordFile(file(kDefaultScheduleFileName), kScheduleRecordLength).readRecord(g, r);
    return r;
  }
  std::string ScheduleBytes() {
    return std::filesystem::exists(file(kDefaultScheduleFileName))
               ? base::ReadWholeFile(file(kDefaultScheduleFileName))
               : "";
  }
};

TEST_F(ScheduleImportTest, TheFileGivesEachGameItsDateAndTeams) {
  WriteGames(Game("Wed Oct 18 2017", 1, 2) + Game("Thu Nov 02 2017", 4, 3) + Game("Sun Apr 01 2018", 2, 4));
  EXPECT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), 3);
  EXPECT_EQ(p.league.ScheduleCount, 3);
  const struct {
    int game, month, day, visitor, home;
  } cases[] = {{1, 10, 18, 1, 2}, {2, 11, 2, 4, 3}, {3, 4, 1, 2, 4}};
  for (const auto& c : cases) {
    const ScheduleGameRecord g = GameInFile(c.game);
    EXPECT_EQ(+g.Month, c.month) << c.game;
    EXPECT_EQ(+g.Day, c.day) << c.game;
    EXPECT_EQ(g.Teams[1], c.visitor) << c.game;
    EXPECT_EQ(g.Teams[2], c.home) << c.game;
    EXPECT_EQ(g.Status.str(), "U");
    EXPECT_EQ(g.Coaches[1].str() + g.Coaches[2].str(), "CC");
  }
}

// Every team 1 to 99 is matched by its name, in use or not, and the last match wins: a blank name
// matches every name, and of two teams of one city the higher number is taken.
TEST_F(ScheduleImportTest, TheLastTeamWhoseNameBeginsTheReadNameIsTaken) {
  const struct {
    int team;
    std::string name;
    int visitor, home;
  } cases[] = {{40, "", 40, 40}, {9, City(2), 9, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.team);
    TeamRecord& t = p.league.Teams[static_cast<std::size_t>(c.team)];
    const TeamRecord kept = t;
    t.City.set(c.name);
    t.InUse = 0;
    WriteGames(Game("Wed Oct 18 2017", 2, 1));
    ZqMakersToolForm::ImportScheduleCommand_Click(p);
    EXPECT_EQ(p.league.Schedule[1].Teams[1], c.visitor);
    EXPECT_EQ(p.league.Schedule[1].Teams[2], c.home);
    t = kept;
  }
}

// A game's fields that the import does not set keep what the schedule table held at its number, past
// the games the schedule load read too.
TEST_F(ScheduleImportTest, AGamesOtherFieldsKeepWhatTheTableHeld) {
  WriteGames(Game("Wed Oct 18 2017", 1, 2));
  ASSERT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), 1);
  for (int g = 1; g <= 3; ++g) p.league.Schedule[static_cast<std::size_t>(g)].PointsLeader.set("31 Leader");
  WriteGames(Game("Wed Oct 18 2017", 1, 2) + Game("Thu Oct 19 2017", 3, 4) + Game("Fri Oct 20 2017", 2, 3));
  ASSERT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), 3);
  for (int g = 1; g <= 3; ++g) {
    EXPECT_EQ(p.league.Schedule[static_cast<std::size_t>(g)].PointsLeader.trimmed(),
              g == 1 ? "" : "31 Leader")
        << g;
    EXPECT_EQ(GameInFile(g).PointsLeader.trimmed(), g == 1 ? "" : "31 Leader") << g;
  }
}

// A bad month or a name that matches no team is told and ends the program, after the first save of no
// game has copied the unchanged schedule to SKED and before any game is saved.
TEST_F(ScheduleImportTest, ABadMonthOrAnUnknownTeamEndsTheProgramAfterTheFirstSave) {
  const std::string before = ScheduleBytes();
  const struct {
    std::string text, message;
  } cases[] = {
      {Game("Sat Sep 30 2017", 1, 2), "  1 "},
      {",,\n", "  1 "},
      {Game("Wed Oct 18 2017", 1, 2) + "Thu Oct 19 2017,x,Nowhere City,x," + City(1) + ",x,x,x,x,x\n",
       "Nowhere City"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::filesystem::remove(file(kScheduleCopyFileName));
    WriteGames(c.text);
    EXPECT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), ZqMakersToolForm::kScheduleEndsProgram);
    EXPECT_EQ(prompts().shown.back().text, c.message);
    EXPECT_EQ(ScheduleBytes(), before);
    ASSERT_TRUE(std::filesystem::exists(file(kScheduleCopyFileName)));
    EXPECT_EQ(base::ReadWholeFile(file(kScheduleCopyFileName)), before);
  }
}

// An empty file saves no game, leaving the schedule's records as they were; a day that no month has is
// refused before any game is saved.
TEST_F(ScheduleImportTest, AnEmptyFileLeavesTheScheduleAndADayOutsideTheMonthIsRefused) {
  WriteGames(Game("Wed Oct 18 2017", 1, 2) + Game("Thu Oct 19 2017", 3, 4));
  ASSERT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), 2);
  const std::string schedule = ScheduleBytes();
  ASSERT_FALSE(schedule.empty());
  const struct {
    std::string text;
    int result;
    std::string message;
  } cases[] = {
      {"", 0, ""},
      {Game("Wed Oct 18 2017", 1, 2) + Game("Fri Oct 99 2017", 3, 4), -1,
       "Fri Oct 99 2017: the day is not 1 to 31, nothing was imported!"},
      {Game("Sat Oct 00 2017", 1, 2), -1, "Sat Oct 00 2017: the day is not 1 to 31, nothing was imported!"},
      {Game("Sun Nov xx 2017", 1, 2), -1, "Sun Nov xx 2017: the day is not 1 to 31, nothing was imported!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    WriteGames(c.text);
    prompts().shown.clear();
    EXPECT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), c.result);
    EXPECT_EQ(prompts().shown.size(), c.message.empty() ? 0u : 1u);
    EXPECT_EQ(prompts().shown.empty() ? "" : prompts().shown.back().text, c.message);
    EXPECT_EQ(ScheduleBytes(), schedule);
    EXPECT_EQ(base::ReadWholeFile(file(kScheduleCopyFileName)), schedule);
  }
}

// Import Schedule's journal, left by a stop after its save's write, as a backup keeps it, put beside
// another league: putting it back would give that league the first one's schedule. Nothing is put back
// and the user is asked; declined, the other league's Sked.skd is as it was. Beside its own league it is
// put back.
TEST_F(ScheduleImportTest, ItsJournalBesideAnotherLeagueLeavesThatLeaguesScheduleAsItIs) {
  namespace fs = std::filesystem;
  WriteGames(Game("Wed Oct 18 2017", 1, 2) + Game("Thu Oct 19 2017", 3, 4));
  ASSERT_EQ(ZqMakersToolForm::ImportScheduleCommand_Click(p), 2);
  const std::string before = ScheduleBytes();
  const std::string other = base::JoinPath(root.path(), "Other League");
  fs::copy(p.folders.LeagueFolder, other, fs::copy_options::recursive);
  const std::string otherSchedule = base::JoinPath(other, kDefaultScheduleFileName);
  {
    base::RecordFile schedule(otherSchedule, kScheduleRecordLength);
    ScheduleGameRecord game{};
    schedule.readRecord(1, game);
    game.Day = static_cast<std::uint8_t>(game.Day % 28 + 1);
    schedule.writeRecord(1, game);
  }
  const std::string otherBefore = base::ReadWholeFile(otherSchedule);

  WriteGames(Game("Fri Nov 03 2017", 2, 1) + Game("Sat Nov 04 2017", 4, 3) + Game("Sun Nov 05 2017", 1, 3));
  p.journal.StopAfterWrites = 1;
  EXPECT_THROW(ZqMakersToolForm::ImportScheduleCommand_Click(p), base::JournalStopped);
  p.journal.StopAfterWrites = 0;
  const std::string journal = base::ReadWholeFile(file(storage::kLeagueJournalFileName));
  ASSERT_NE(ScheduleBytes(), before);

  std::ofstream(base::JoinPath(other, storage::kLeagueJournalFileName), std::ios::binary) << journal;
  prompts().shown.clear();
  prompts().yesNo = {false};
  EXPECT_THROW(storage::RecoverLeagueJournal(p, other), base::FileError);
  ASSERT_EQ(prompts().shown.size(), 1u);
  EXPECT_NE(prompts().shown[0].text.find(otherSchedule), std::string::npos) << prompts().shown[0].text;
  EXPECT_EQ(base::ReadWholeFile(otherSchedule), otherBefore);

  EXPECT_TRUE(storage::RecoverLeagueJournal(p, p.folders.LeagueFolder));
  EXPECT_EQ(ScheduleBytes(), before);
}

TEST_F(ScheduleImportTest, TheConferenceImportTakesTheGamesBetweenTheLeaguesTeams) {
  const std::string college =
      base::JoinPath(p.folders.SeasonsFolder, ZqMakersToolForm::kCollegeScheduleSeason);
  std::filesystem::create_directories(college);
  {
    base::RecordFile teams(base::JoinPath(college, kTeamFileName), kTeamRecordLength);
    for (const auto& [number, name] : {std::pair{7, City(2)}, {9, City(3)}, {4, std::string("Elsewhere")}}) {
      TeamRecord t{};
      t.InUse = 1;
      t.City.set(name);
      teams.writeRecord(number, t);
    }
    base::RecordFile games(base::JoinPath(college, kDefaultScheduleFileName), kScheduleRecordLength);
    const std::pair<int, int> pairs[] = {{7, 9}, {7, 4}, {9, 7}};
    for (int g = 1; g <= 3; ++g) {
      ScheduleGameRecord r{};
      r.Teams[1] = static_cast<std::int16_t>(pairs[g - 1].first);
      r.Teams[2] = static_cast<std::int16_t>(pairs[g - 1].second);
      r.Month = 12;
      r.Day = static_cast<std::uint8_t>(g);
      r.Status.set("U");
      games.writeRecord(g, r);
    }
  }
  const std::string collegeBytes = base::ReadWholeFile(base::JoinPath(college, kDefaultScheduleFileName));
  // A team of the league not in use is matched by its name all the same; the save leaves its game out.
  p.league.Teams[15].City.set("Elsewhere");

  EXPECT_EQ(ZqMakersToolForm::CollegeConferenceScheduleImportCommand_Click(p), 3);
  EXPECT_EQ(prompts().shown.back().text, " 3 Games!");
  EXPECT_EQ(p.league.ScheduleCount, 3);
  EXPECT_EQ(p.league.Schedule[2].Teams[1], 2);
  EXPECT_EQ(p.league.Schedule[2].Teams[2], 15);
  EXPECT_EQ(p.league.Schedule[3].Teams[1], 3);
  const ScheduleGameRecord first = GameInFile(1), second = GameInFile(2);
  EXPECT_EQ(first.Teams[1], 2);
  EXPECT_EQ(first.Teams[2], 3);
  EXPECT_EQ(+second.Day, 3);
  EXPECT_EQ(second.Teams[1], 3);
  EXPECT_EQ(base::ReadWholeFile(base::JoinPath(college, kDefaultScheduleFileName)), collegeBytes);
}

}  // namespace
