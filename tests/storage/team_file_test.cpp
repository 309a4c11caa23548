#include "storage/team_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <initializer_list>
#include <string>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/league_fixture.h"
#include "storage/records/team_record.h"
#include "support/child_process.h"
#include "support/free_space.h"

namespace {

using league_test::Bytes;

class TeamFileTest : public league_test::LeagueTest {
 protected:
  // A team in use that needs none of the upgrades.
  static TeamRecord Team(const char* city, int wins = 10, int losses = 5) {
    TeamRecord t{};
    t.InUse = 1;
    t.City.set(city);
    t.Abbreviation.set(std::string(city).substr(0, 3));
    t.SeasonYear = 1990;
    t.TeamType.set("P");
    t.HomeForeColor = 255;
    t.Wins = static_cast<std::int16_t>(wins);
    t.Losses = static_cast<std::int16_t>(losses);
    t.TeamCountsMarker = 99;
    t.RealRecordMarker = 99;
    t.ConferenceMarker = 99;
    t.SplitRecordsMarker = 99;
    return t;
  }
  void Put(int number, const TeamRecord& t) { writeRecord(kTeamFileName, kTeamRecordLength, number, t); }
  TeamRecord Stored(int number) { return readRecord<TeamRecord>(kTeamFileName, kTeamRecordLength, number); }
  // Puts a team in use at the first team number of each division given.
  void UseDivisions(std::initializer_list<int> divisions, const char* type = "P") {
    for (int d : divisions) {
      TeamRecord t = Team("City");
      t.TeamType.set(type);
      Put((d - 1) * 12 + 1, t);
    }
  }
};

TEST_F(TeamFileTest, LoadUpgradesAndDefaults) {
  TeamRecord boston = Team("Boston");
  boston.Abbreviation.set("   ");
  boston.SeasonYear = 1945;
  boston.HomeForeColor = 0;
  boston.TeamType.set("X");
  boston.RealWins = 121;
  boston.RealLosses = 40;
  boston.TeamCountsMarker = 0;
  boston.TeamTurnovers[1] = 12;
  boston.TeamTurnovers[2] = 13;
  boston.OpponentTeamRebounds = 14;
  Put(1, boston);
  TeamRecord other = Team("Abilene");
  other.Abbreviation.set("AB ");
  other.SeasonYear = 1946;
  other.TeamType.set("D");
  other.HomeForeColor = 0;
  other.HomeBackColor = 5;
  Put(2, other);

  ZQLOAD::LoadAllTeams(p);
  const TeamRecord& b = p.league.Teams[1];
  EXPECT_EQ(b.Abbreviation.str(), "Bos");
  EXPECT_EQ(+b.SeasonYear, 2013);
  EXPECT_EQ(+b.HomeForeColor, 16777215);
  EXPECT_EQ(b.TeamType.str(), "P");
  EXPECT_EQ(b.RealRecordMarker, 99);
  EXPECT_EQ(b.RealWins, 0);
  EXPECT_EQ(b.RealLosses, 0);
  EXPECT_EQ(b.TeamCountsMarker, 99);
  EXPECT_EQ(b.TeamTurnovers[1], 0);
  EXPECT_EQ(b.TeamTurnovers[2], 0);
  EXPECT_EQ(+b.OpponentTeamRebounds, 0);
  const TeamRecord& o = p.league.Teams[2];
  EXPECT_EQ(o.Abbreviation.str(), "AB ");
  EXPECT_EQ(+o.SeasonYear, 1946);
  EXPECT_EQ(o.TeamType.str(), "D");
  EXPECT_EQ(+o.HomeForeColor, 0);

  // Teams with games whose conference and split markers hold are not written back: the upgrades stay
  // in memory until a save.
  EXPECT_EQ(+Stored(1).SeasonYear, 1945);
  EXPECT_EQ(Stored(1).Abbreviation.str(), "   ");
}

TEST_F(TeamFileTest, ConferenceAndSplitUpgradesRewriteTheRecord) {
  TeamRecord t = Team("Denver", 30, 20);
  t.ConferenceMarker = 0;
  t.DivisionWins = 7;
  t.DivisionLosses = 4;
  t.SplitRecordsMarker = 0;
  t.SplitRecords[1].Wins = 3;
  t.SeasonYear = 1900;  // upgraded in memory and, with the rewrite, in the file too
  Put(1, t);
  ZQLOAD::LoadAllTeams(p);
  for (const TeamRecord& r : {p.league.Teams[1], Stored(1)}) {
    EXPECT_EQ(r.ConferenceMarker, 99);
    EXPECT_EQ(r.ConferenceWins, 7);
    EXPECT_EQ(r.ConferenceLosses, 4);
    EXPECT_EQ(r.SplitRecordsMarker, 99);
    EXPECT_EQ(r.SplitRecords[1].Wins, 0);
    EXPECT_EQ(+r.SeasonYear, 2013);
  }
}

TEST_F(TeamFileTest, TeamWithoutGamesIsClearedAtEveryLoad) {
  TeamRecord t = Team("Denver", 0, 0);
  t.Streak = 3;
  t.HomeWins = 1, t.HomeLosses = 2, t.NeutralWins = 3, t.NeutralLosses = 4;
  t.DivisionWins = 5, t.DivisionLosses = 6;
  t.SplitRecords[9].Losses = 8;
  Put(7, t);
  for (int load = 1; load <= 2; ++load) {
    SCOPED_TRACE(load);
    ZQLOAD::LoadAllTeams(p);
    for (const TeamRecord& r : {p.league.Teams[7], Stored(7)}) {
      EXPECT_EQ(r.Streak, 0);
      EXPECT_EQ(r.HomeWins + r.HomeLosses + r.NeutralWins + r.NeutralLosses, 0);
      EXPECT_EQ(r.DivisionWins + r.DivisionLosses, 0);
      EXPECT_EQ(r.SplitRecords[9].Losses, 0);
    }
    // Something changes the file behind the program's back; the next load clears it again.
    TeamRecord again = Stored(7);
    again.SplitRecords[9].Losses = 8;
    Put(7, again);
  }
}

// A record is written back when it needs the conference or split-record upgrade and, at every load, when
// its team has no games; the other upgrades reach the file with it (a season year before 1946 becomes
// 2013) and otherwise stay in memory. A write that would leave the file's bytes as they are is not made,
// so that a league whose records are up to date loads without needing free space.
TEST_F(TeamFileTest, RecordsAreWrittenBackForTheirUpgradesAndWhenTheirTeamHasNoGames) {
  struct Case {
    const char* name;
    int wins, losses;
    std::uint8_t conferenceMarker, splitMarker;
    int splitWins;  // of pair 1 in the file
    std::int16_t year;
    bool written;
    int splitWinsAfter;
    std::int16_t yearAfter;  // in the file
  };
  const Case cases[] = {
      {"played, up to date", 10, 5, 99, 99, 4, 1990, false, 4, 1990},
      {"played, an old season year", 10, 5, 99, 99, 4, 1945, false, 4, 1945},
      {"never played, up to date", 0, 0, 99, 99, 0, 1990, false, 0, 1990},
      {"never played, an old season year", 0, 0, 99, 99, 0, 1945, true, 0, 2013},
      {"never played, split records left", 0, 0, 99, 99, 3, 1990, true, 0, 1990},
      {"before the split records", 10, 5, 99, 0, 3, 1990, true, 0, 1990},
      {"before the conference record", 10, 5, 0, 99, 4, 1945, true, 4, 2013},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every team slot up to date (an empty slot too, as its first load leaves it), team 7 as the case.
    std::filesystem::remove(file(kTeamFileName));
    ZQLOAD::LoadAllTeams(p);  // no file: made, every slot an empty team
    ASSERT_EQ(base::FileLength(file(kTeamFileName)), kLeagueTeams * kTeamRecordLength);
    TeamRecord t = Team("Denver", c.wins, c.losses);
    t.ConferenceMarker = c.conferenceMarker;
    t.SplitRecordsMarker = c.splitMarker;
    t.SplitRecords[1].Wins = static_cast<std::uint8_t>(c.splitWins);
    t.SeasonYear = c.year;
    Put(7, t);
    const Bytes before = ReadBytes(file(kTeamFileName));
    struct stat was {};
    ASSERT_EQ(::stat(file(kTeamFileName).c_str(), &was), 0);
    {
      testsupport::LimitedFreeSpace full(c.written ? -1 : 0);
      ZQLOAD::LoadAllTeams(p);
    }
    struct stat now {};
    ASSERT_EQ(::stat(file(kTeamFileName).c_str(), &now), 0);
    EXPECT_EQ(now.st_ino != was.st_ino || ReadBytes(file(kTeamFileName)) != before, c.written);
    EXPECT_EQ(p.league.Teams[7].SplitRecords[1].Wins, c.splitWinsAfter);
    EXPECT_EQ(Stored(7).SplitRecords[1].Wins, c.splitWinsAfter);
    EXPECT_EQ(Stored(7).SplitRecordsMarker, 99);
    EXPECT_EQ(Stored(7).ConferenceMarker, 99);
    EXPECT_EQ(+Stored(7).SeasonYear, c.yearAfter);
  }
}

// A league that may not be written loads with its upgrades in memory and its file as it was, a record cut
// short with zeros in place of its missing part.
TEST_F(TeamFileTest, ALeagueThatMayNotBeWrittenLoadsWithItsUpgradesInMemory) {
  TeamRecord t = Team("Denver", 30, 20);
  t.SplitRecordsMarker = 0;
  t.SplitRecords[1].Wins = 3;
  Put(1, t);
  const Bytes whole = ReadBytes(file(kTeamFileName));
  Bytes cut = whole;
  cut.resize(kTeamRecordLength + 700);  // team 2 cut short
  const std::string cutLeague = p.folders.LeagueFolder + " Cut";
  std::filesystem::create_directories(cutLeague);
  WriteBytes(base::JoinPath(cutLeague, kTeamFileName), cut);
  const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(root.path(), [&] {
    ZQLOAD::LoadAllTeams(p);
    EXPECT_EQ(p.league.Teams[1].SplitRecordsMarker, 99);  // the upgrade is made in memory
    EXPECT_EQ(p.league.Teams[1].SplitRecords[1].Wins, 0);
    EXPECT_EQ(p.league.ActiveTeamCount, 1);
    auto& prompts = static_cast<base::ScriptedPrompts&>(*p.prompts);
    EXPECT_TRUE(prompts.Messages().empty());  // an upgrade refused is not told
    p.folders.LeagueFolder = cutLeague;
    ZQLOAD::LoadAllTeams(p);
    EXPECT_EQ(p.league.Teams[1].InUse, 1);
    EXPECT_EQ(p.league.Teams[2].InUse, 0);
    EXPECT_TRUE(prompts.Messages().empty());
  });
  if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
  testsupport::ReportChildFailures(run);
  EXPECT_EQ(ReadBytes(file(kTeamFileName)), whole);
  EXPECT_EQ(ReadBytes(base::JoinPath(cutLeague, kTeamFileName)), cut);
  EXPECT_FALSE(std::filesystem::exists(base::JoinPath(cutLeague, "ZQTEAMS.damaged")));
}

TEST_F(TeamFileTest, LoadLeavesTeamsOutsideTheLeagueAlone) {
  p.league.Teams[0].City.set("Zero");
  p.league.Teams[721].City.set("Beyond");
  TeamRecord beyond = Team("Far");
  Put(721, beyond);
  ZQLOAD::LoadAllTeams(p);
  EXPECT_EQ(p.league.Teams[0].City.rtrimmed(), "Zero");
  EXPECT_EQ(p.league.Teams[721].City.rtrimmed(), "Beyond");
  // The file's record 721 is left as it was written.
  EXPECT_EQ(Stored(721).City.rtrimmed(), "Far");
}

TEST_F(TeamFileTest, DivisionOfEachTeamNumber) {
  ZQLOAD::LoadAllTeams(p);
  const auto& division = p.league.TeamDivision;
  const std::pair<int, int> cases[] = {{1, 1},   {12, 1},  {13, 2},   {432, 36}, {433, 1},
                                       {440, 1}, {441, 2}, {712, 35}, {713, 36}, {720, 36}};
  for (auto [team, d] : cases) EXPECT_EQ(division[team], d) << "team " << team;
  EXPECT_EQ(division[0], 0);
  EXPECT_EQ(division[721], 0);

  const auto& slots = p.league.DivisionTeamSlots;
  EXPECT_EQ(slots[0], 0);
  EXPECT_EQ(slots[1], 1);
  EXPECT_EQ(slots[12], 12);
  EXPECT_EQ(slots[13], 433);
  EXPECT_EQ(slots[20], 440);
  EXPECT_EQ(slots[21], 13);
  EXPECT_EQ(slots[720], 720);
  EXPECT_EQ(slots[721], 0);
  // Every slot lists a team of its own division.
  for (int d = 1; d <= 36; ++d)
    for (int j = 1; j <= 20; ++j) EXPECT_EQ(division[slots[(d - 1) * 20 + j]], d);
}

TEST_F(TeamFileTest, DivisionCountsAndActivity) {
  Put(1, Team("A", 0, 0));
  Put(2, Team("B", 0, 0));
  Put(433, Team("C", 1, 0));  // division 1 too
  Put(30, Team("D", 0, 0));   // division 3
  TeamRecord unused = Team("E", 5, 5);
  unused.InUse = 0;
  Put(50, unused);  // division 5, not in use
  ZQLOAD::LoadAllTeams(p);
  const LeagueState& L = p.league;
  EXPECT_EQ(L.ActiveTeamCount, 4);
  EXPECT_EQ(L.DivisionTeamCount[1], 3);
  EXPECT_EQ(L.DivisionTeamCount[3], 1);
  EXPECT_EQ(L.DivisionTeamCount[5], 0);
  EXPECT_EQ(L.DivisionActive[1], 1);
  EXPECT_EQ(L.DivisionActive[5], 0);
  EXPECT_EQ(L.DivisionHasGames[1], 1);
  EXPECT_EQ(L.DivisionHasGames[3], 0);
  EXPECT_EQ(L.ActiveDivisionCount, 2);
}

TEST_F(TeamFileTest, ConferenceSplit) {
  struct Case {
    std::initializer_list<int> divisions;
    int activeCount;
    int lastOfFirstConference;  // 0: every team in conference 1 (a single division)
  };
  const Case cases[] = {{{1, 5, 9}, 3, 1}, {{3, 7}, 2, 3}, {{2, 4, 6, 8}, 4, 4}, {{6}, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.activeCount);
    std::filesystem::remove(file(kTeamFileName));
    UseDivisions(c.divisions);
    ZQLOAD::LoadAllTeams(p);
    EXPECT_EQ(p.league.ActiveDivisionCount, c.activeCount);
    for (int t = 1; t <= 720; ++t) {
      int expected =
          c.lastOfFirstConference == 0 || p.league.TeamDivision[t] <= c.lastOfFirstConference ? 1 : 2;
      ASSERT_EQ(p.league.TeamConference[t], expected) << "team " << t;
    }
  }
}

TEST_F(TeamFileTest, CollegeConferenceIsTheDivision) {
  UseDivisions({3, 7});
  TeamRecord college = Team("State");
  college.TeamType.set("C");
  Put(100, college);  // division 9
  ZQLOAD::LoadAllTeams(p);
  EXPECT_EQ(p.league.TeamConference[100], 9);
  EXPECT_EQ(p.league.TeamConference[25], 1);  // a pro team of division 3
  EXPECT_EQ(p.league.TeamConference[99], 2);  // an empty slot of division 9
}

TEST_F(TeamFileTest, SaveWritesTeams1To720Only) {
  for (int t = 1; t <= 720; ++t) p.league.Teams[t] = Team("City");
  p.league.Teams[720].City.set("Last");
  p.league.Teams[721] = Team("Never");
  ZQLOAD::SaveAllTeams(p);
  EXPECT_EQ(base::FileLength(file(kTeamFileName)), 720u * 1500u);
  EXPECT_EQ(Stored(720).City.rtrimmed(), "Last");

  // Records past 720 that the file already held stay as they were.
  TeamRecord kept = Team("Kept");
  Put(722, kept);
  ZQLOAD::SaveAllTeams(p);
  EXPECT_EQ(base::FileLength(file(kTeamFileName)), 722u * 1500u);
  EXPECT_EQ(Stored(722).City.rtrimmed(), "Kept");
  EXPECT_EQ(Stored(721).InUse, 0);
}

TEST_F(TeamFileTest, NoLeagueFolderIsAnError) {
  p.folders.LeagueFolder = root.path() + "/missing";
  EXPECT_THROW(ZQLOAD::LoadAllTeams(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveAllTeams(p), base::FileError);
  p.folders.LeagueFolder.clear();
  EXPECT_THROW(ZQLOAD::LoadAllTeams(p), base::FileError);
  EXPECT_THROW(ZQLOAD::SaveAllTeams(p), base::FileError);
}

}  // namespace

// The file is made: every slot, an empty team without games, is written.
TEST_F(TeamFileTest, AFolderWithoutATeamFileGivesEmptyTeamsAndGetsTheFile) {
  std::filesystem::remove(file("ZQTEAMS"));
  p.league.Teams[3].InUse = 1;
  ZQLOAD::LoadAllTeams(p);
  EXPECT_EQ(p.league.Teams[3].InUse, 0);
  EXPECT_EQ(p.league.ActiveTeamCount, 0);
  ASSERT_EQ(base::FileLength(file("ZQTEAMS")), kLeagueTeams * kTeamRecordLength);
  const TeamRecord empty = Stored(kLeagueTeams);
  EXPECT_EQ(empty.InUse, 0);
  EXPECT_EQ(empty.SplitRecordsMarker, 99);
  EXPECT_EQ(+empty.SeasonYear, 2013);
}
