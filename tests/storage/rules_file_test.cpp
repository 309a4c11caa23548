#include "storage/rules_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "storage/league_fixture.h"
#include "storage/records/rules_record.h"
#include "storage/records/schedule_record.h"
#include "storage/records/team_record.h"
#include "support/child_process.h"
#include "support/free_space.h"

namespace {

namespace fs = std::filesystem;
using league_test::Bytes;

class RulesFileTest : public league_test::LeagueTest {
 protected:
  // Team 1 of the league, which decides the season-dependent defaults.
  void SetTeam1(int year, const char* type) {
    TeamRecord t{};
    t.InUse = 1;
    t.City.set("Boston");
    t.SeasonYear = static_cast<std::int16_t>(year);
    t.TeamType.set(type);
    writeRecord(kTeamFileName, kTeamRecordLength, 1, t);
  }
  void SetRules(const RulesRecord& r) { writeRecord(kRulesFileName, kRulesRecordLength, 1, r); }
  RulesRecord StoredRules() { return readRecord<RulesRecord>(kRulesFileName, kRulesRecordLength, 1); }
  // Rules whose periods and minutes are set, so that only the groups under test change them.
  static RulesRecord PlayedRules() {
    RulesRecord r{};
    r.PeriodsPerGame = 4;
    r.MinutesPerPeriod = 12;
    return r;
  }
  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  static bool Same(const RulesRecord& a, const RulesRecord& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
};

TEST_F(RulesFileTest, EmptyRulesFileGetsEveryDefaultAndIsSaved) {
  SetTeam1(2015, "P");
  ZQLOAD::LoadRules(p);

  const RulesRecord& r = p.league.LeagueRules;
  EXPECT_EQ(r.PeriodsPerGame, 4);
  EXPECT_EQ(r.MinutesPerPeriod, 12);
  EXPECT_EQ(r.ThreePointShot, 1);
  EXPECT_EQ(r.TeamFoulLimits[1], 5);
  EXPECT_EQ(r.FoulPenalty[1], 2);
  EXPECT_EQ(r.ScheduleFile.rtrimmed(), "Sked.skd");
  EXPECT_EQ(r.LeagueLogo.rtrimmed(), "LeagueLogo.jpg");
  EXPECT_EQ(r.ExporterName.rtrimmed(), "MyName");
  EXPECT_EQ(r.PauseTeams[0], 0);
  EXPECT_EQ(r.PauseTeams[1], 255);
  EXPECT_EQ(r.PauseTeams[720], 255);
  EXPECT_EQ(r.DraftYearMax, 9999);
  EXPECT_EQ(r.UsageMinutesLevels[3], 30);
  EXPECT_EQ(r.RosterLimit, 12);
  EXPECT_EQ(r.IllegalDefense, 2);
  EXPECT_EQ(r.FlagrantFouls, 1);
  EXPECT_EQ(r.ReplayReviews, 1);
  EXPECT_EQ(r.TechnicalFreeThrows, 1);
  EXPECT_EQ(r.TechnicalCountsAsFoul, 1);
  // The standings group runs before the periods are defaulted, on an empty record's 0 periods.
  EXPECT_EQ(r.StandingsMode, 1);
  EXPECT_EQ(r.JumpBallRule, 0);
  EXPECT_EQ(r.GameEraMarker, 99);
  EXPECT_EQ(p.league.ScheduleFileName, "Sked.skd");
  EXPECT_EQ(+p.league.Teams[1].SeasonYear, 2015);

  // The opening saved what it defaulted: only the record's 2668 bytes were written.
  EXPECT_EQ(base::FileLength(file(kRulesFileName)), sizeof(RulesRecord));
  RulesRecord stored = StoredRules();
  EXPECT_EQ(stored.TimeoutsMarker, 99);
  EXPECT_EQ(stored.TimeoutsRegulation, 7);
  EXPECT_EQ(stored.ScheduleFile.rtrimmed(), "Sked.skd");
}

TEST_F(RulesFileTest, TimeoutsBySeasonAndTeamType) {
  struct Case {
    int year;
    const char* type;
    int regulation, lastPeriod, lastThree, overtime, media;
  };
  const Case cases[] = {
      {1939, "P", 7, 4, 2, 2, 1},  // before 1940: a 2018 league
      {2017, "P", 7, 4, 2, 2, 1}, {2016, "P", 7, 3, 4, 3, 1}, {2000, "A", 7, 3, 4, 3, 1},
      {1999, "P", 6, 3, 4, 3, 1}, {1985, "P", 6, 3, 4, 3, 1}, {1984, "P", 6, 3, 4, 3, 0},
      {1983, "P", 6, 3, 4, 2, 0}, {1972, "A", 6, 3, 4, 2, 0}, {1971, "P", 6, 3, 2, 2, 0},
      {2010, "C", 4, 3, 0, 4, 1}, {1960, "O", 4, 3, 0, 4, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + c.type);
    SetTeam1(c.year, c.type);
    SetRules(PlayedRules());
    ZQLOAD::LoadRules(p);
    const RulesRecord& r = p.league.LeagueRules;
    EXPECT_EQ(r.TimeoutsRegulation, c.regulation);
    EXPECT_EQ(r.TimeoutsLastPeriod, c.lastPeriod);
    EXPECT_EQ(r.TimeoutsLastThreeMinutes, c.lastThree);
    EXPECT_EQ(r.TimeoutsOvertime, c.overtime);
    EXPECT_EQ(r.MediaTimeouts, c.media);
  }
}

TEST_F(RulesFileTest, SeasonDependentGroups) {
  // College 2010: flagrant fouls off, replay reviews on, illegal defence 0.
  SetTeam1(2010, "C");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.FlagrantFouls, 0);
  EXPECT_EQ(p.league.LeagueRules.ReplayReviews, 1);
  EXPECT_EQ(p.league.LeagueRules.IllegalDefense, 0);
  EXPECT_EQ(p.league.LeagueRules.OffensiveFoulTeamFoul, 1);
  EXPECT_EQ(p.league.LeagueRules.OffensiveFoulOneShot, 0);

  SetRules(PlayedRules());
  SetTeam1(1975, "P");
  ZQLOAD::LoadRules(p);
  const RulesRecord& r = p.league.LeagueRules;
  EXPECT_EQ(r.IllegalDefense, 1);
  EXPECT_EQ(r.FlagrantFouls, 0);
  EXPECT_EQ(r.ReplayReviews, 0);
  EXPECT_EQ(r.BackcourtThreeToMakeTwo, 1);
  EXPECT_EQ(r.TwoToMakeOne, 1);
  EXPECT_EQ(r.DisplayTenths, 0);
  EXPECT_EQ(r.OffensiveFoulTeamFoul, 0);
}

TEST_F(RulesFileTest, ReboundResetBySeasonAndPeriods) {
  struct Case {
    int periods, year, shotClock, expected;
  };
  const Case cases[] = {{4, 2018, 24, 14}, {4, 2017, 24, 24}, {2, 2019, 30, 10},
                        {2, 2018, 30, 30}, {4, 2018, 0, 0},   {0, 2018, 24, 24}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    RulesRecord r = PlayedRules();
    r.PeriodsPerGame = static_cast<std::uint8_t>(c.periods);
    r.ShotClockSeconds = static_cast<std::uint8_t>(c.shotClock);
    SetRules(r);
    SetTeam1(c.year, "P");
    ZQLOAD::LoadRules(p);
    EXPECT_EQ(p.league.LeagueRules.ReboundReset, c.expected);
  }
}

TEST_F(RulesFileTest, FoulStepsAreKeptNonDecreasing) {
  // The rules save: limits 5, 4, 3 with penalties 2, 1, 1 are written as 5, 5, 5 and 2, 2, 2, and the
  // slot's bytes behind the record keep what they held.
  WriteBytes(file(kRulesFileName), Bytes(kRulesRecordLength, 0xEE));
  RulesRecord& r = p.league.LeagueRules;
  r = RulesRecord{};
  r.TeamFoulLimits[1] = 5, r.TeamFoulLimits[2] = 4, r.TeamFoulLimits[3] = 3;
  r.FoulPenalty[1] = 2, r.FoulPenalty[2] = 1, r.FoulPenalty[3] = 1;
  ZQLOAD::SaveRules(p);
  Bytes b = ReadBytes(file(kRulesFileName));
  ASSERT_EQ(b.size(), kRulesRecordLength);
  EXPECT_EQ(Bytes(b.begin() + 574, b.begin() + 580), (Bytes{5, 5, 5, 2, 2, 2}));
  EXPECT_EQ(b[sizeof(RulesRecord)], 0xEE);
  EXPECT_EQ(b[kRulesRecordLength - 1], 0xEE);

  // The opening: a 2007 pro league with a first limit of 6 gets 5 in all three steps.
  RulesRecord played = PlayedRules();
  played.TeamFoulLimits[1] = 6, played.TeamFoulLimits[2] = 7, played.TeamFoulLimits[3] = 8;
  SetRules(played);
  SetTeam1(2007, "P");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.TeamFoulLimits[1], 5);
  EXPECT_EQ(p.league.LeagueRules.TeamFoulLimits[2], 5);
  EXPECT_EQ(p.league.LeagueRules.TeamFoulLimits[3], 5);
  // A 2008 league keeps its limits.
  SetRules(played);
  SetTeam1(2008, "P");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.TeamFoulLimits[1], 6);
  EXPECT_EQ(p.league.LeagueRules.TeamFoulLimits[3], 8);
}

TEST_F(RulesFileTest, RangeRulesRepairEveryOpening) {
  SetTeam1(2015, "P");
  RulesRecord r = PlayedRules();
  r.PeriodsPerGame = 2;
  r.TimeoutsMarker = 99;
  r.TimeoutsRegulation = 3;
  r.TimeoutsLastPeriod = 5;
  r.UsagePenaltiesMarker = 22;
  r.UsageGamesLevels[1] = 40, r.UsageGamesLevels[2] = 20, r.UsageGamesLevels[3] = 30;
  r.TechnicalFreeThrows = 3;
  r.InjuryMode = 7;
  r.UseTransactionDates = 2;
  r.TraditionalPositions = 9;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  const RulesRecord& out = p.league.LeagueRules;
  EXPECT_EQ(out.TimeoutsRegulation, 3);
  EXPECT_EQ(out.TimeoutsLastPeriod, 3);
  EXPECT_EQ(out.UsageGamesLevels[2], 40);
  EXPECT_EQ(out.UsageGamesLevels[3], 40);
  EXPECT_EQ(out.TechnicalFreeThrows, 2);  // 2-period league
  EXPECT_EQ(out.TechnicalCountsAsFoul, 2);
  EXPECT_EQ(out.InjuryMode, 1);
  EXPECT_EQ(out.UseTransactionDates, 1);
  EXPECT_EQ(out.TraditionalPositions, 0);
}

TEST_F(RulesFileTest, JumpBallRuleByMinutes) {
  SetTeam1(2015, "P");
  RulesRecord r = PlayedRules();
  r.MinutesPerPeriod = 20;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.JumpBallRule, 1);

  SetRules(PlayedRules());
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.JumpBallRule, 0);
}

TEST_F(RulesFileTest, GroupsWhoseMarkerHoldsKeepTheUsersValues) {
  SetTeam1(2015, "P");
  ZQLOAD::LoadRules(p);
  RulesRecord r = StoredRules();
  r.HideRealStats = 1;
  r.RosterLimit = 15;
  r.LeagueLogo.set("Mine.gif");
  r.PauseTeams[5] = 0;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.HideRealStats, 1);
  EXPECT_EQ(p.league.LeagueRules.RosterLimit, 15);
  EXPECT_EQ(p.league.LeagueRules.LeagueLogo.rtrimmed(), "Mine.gif");
  EXPECT_EQ(p.league.LeagueRules.PauseTeams[5], 0);
}

TEST_F(RulesFileTest, DivisionNamesBeginningWithDivisionAreCleared) {
  SetTeam1(2015, "P");
  RulesRecord r = PlayedRules();
  r.DivisionNames[1].set("Division 1");
  r.DivisionNames[2].set("Division");
  r.DivisionNames[3].set("Divisio");
  r.DivisionNames[4].set("Atlantic");
  r.DivisionNames[5].set("DivisionXYZ");
  SetRules(r);
  ZQLOAD::LoadRules(p);
  const RulesRecord& out = p.league.LeagueRules;
  EXPECT_EQ(out.DivisionNames[1].str(), std::string(15, ' '));
  EXPECT_EQ(out.DivisionNames[2].str(), std::string(15, ' '));
  EXPECT_EQ(out.DivisionNames[3].rtrimmed(), "Divisio");
  EXPECT_EQ(out.DivisionNames[4].rtrimmed(), "Atlantic");
  EXPECT_TRUE(out.DivisionNames[5].isBlank());
}

TEST_F(RulesFileTest, PositionLabelsFollowTheTraditionalOption) {
  SetTeam1(2015, "P");
  RulesRecord r = PlayedRules();
  r.TraditionalPositions = 1;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.settings.PositionAbbrev, (std::array<std::string, 6>{"", "G", "G", "F", "F", "C"}));

  r.TraditionalPositions = 0;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.settings.PositionAbbrev, (std::array<std::string, 6>{"", "PG", "SG", "SF", "PF", "C"}));
}

TEST_F(RulesFileTest, PhotoFolder) {
  SetTeam1(2015, "P");
  const std::string photos = p.folders.DataRoot + "/PlayerPhotos/";
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, photos);

  // The league's own photo folder, made when missing; a trailing separator gives the same folder.
  RulesRecord r = PlayedRules();
  r.PrivatePhotoMarker = 99;
  r.PrivatePhotoFolder = 1;
  SetRules(r);
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, photos + "Test League/");
  EXPECT_TRUE(fs::is_directory(p.folders.PhotoFolder));

  p.folders.PhotoFolder.clear();
  p.folders.LeagueFolder += "/";
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, photos + "Test League/");

  // Any last folder name gives its photo folder, signs included; a league folder named through ".."
  // keeps the shared one, which the name would leave for the data root.
  const std::string league = p.folders.LeagueFolder;
  const std::string replay = league + "Replay: 1986 \\ A";
  fs::create_directories(replay);
  fs::copy_file(file(kTeamFileName), base::JoinPath(replay, kTeamFileName));
  fs::copy_file(file(kRulesFileName), base::JoinPath(replay, kRulesFileName));
  p.folders.LeagueFolder = replay;
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, photos + "Replay: 1986 \\ A/");
  EXPECT_TRUE(fs::is_directory(p.folders.PhotoFolder));
  p.folders.LeagueFolder = base::JoinPath(replay, "..");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, photos);
}

TEST_F(RulesFileTest, NothingChangesWhileATeamImportRuns) {
  SetTeam1(2015, "P");
  p.league.TeamImportInProgress = 1;
  p.folders.PhotoFolder = "before/";
  p.league.LeagueRules.LeagueName.set("Previous");
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.PhotoFolder, "before/");
  EXPECT_EQ(p.league.LeagueRules.LeagueName.rtrimmed(), "Previous");
  EXPECT_FALSE(fs::exists(file(kRulesFileName)));
}

// A missing league folder is made, wherever it lies, and the open league stays as it was.
TEST_F(RulesFileTest, AMissingLeagueFolderIsMadeAndThePreviousLeagueKept) {
  p.league.LeagueRules.LeagueName.set("Previous");
  p.folders.PhotoFolder = "before/";
  for (const std::string& missing :
       {p.folders.DataRoot + "/Seasons/New League", root.path() + "/elsewhere/league"}) {
    SCOPED_TRACE(missing);
    p.folders.LeagueFolder = missing;
    ZQLOAD::LoadRules(p);
    EXPECT_TRUE(fs::is_directory(missing));
    EXPECT_TRUE(fs::is_empty(missing));
    EXPECT_EQ(p.folders.LeagueFolder, missing);
    EXPECT_EQ(p.league.LeagueRules.LeagueName.rtrimmed(), "Previous");
    EXPECT_EQ(p.folders.PhotoFolder, "before/");
  }

  // No league folder at all: the current directory is not used.
  p.folders.LeagueFolder.clear();
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.league.LeagueRules.LeagueName.rtrimmed(), "Previous");
}

TEST_F(RulesFileTest, UnreadableRulesFallBackToTheDataRoot) {
  SetTeam1(2015, "P");
  fs::create_directories(file(kRulesFileName));  // a folder where the rules file should be
  RulesRecord rootRules = PlayedRules();
  rootRules.LeagueName.set("Root Rules");
  {
    base::RecordFile f(p.folders.DataRoot + "/ZQRULES", kRulesRecordLength);
    f.writeRecord(1, rootRules);
  }
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.LeagueFolder, p.folders.DataRoot);
  EXPECT_EQ(p.league.LeagueRules.LeagueName.rtrimmed(), "Root Rules");
  EXPECT_EQ(p.league.LeagueRules.TimeoutsMarker, 99);  // defaulted by team 1 of the league
  EXPECT_EQ(p.folders.PhotoFolder, p.folders.DataRoot + "/PlayerPhotos/");
}

// A fall-back whose rules cannot be read either reaches the caller, with team 1 of the league read, the
// data root as the league folder and the rules, which neither pass could read, as they were.
TEST_F(RulesFileTest, FailedFallBackReachesTheCallerWithTheDataRootAsTheLeagueFolder) {
  SetTeam1(2015, "P");
  fs::create_directories(file(kRulesFileName));
  fs::create_directories(p.folders.DataRoot + "/ZQRULES");
  p.league.LeagueRules.LeagueName.set("Previous");
  p.league.Teams[1].SeasonYear = 1999;
  p.folders.PhotoFolder = "before/";
  EXPECT_THROW(ZQLOAD::LoadRules(p), base::FileError);
  EXPECT_EQ(p.folders.LeagueFolder, p.folders.DataRoot);
  EXPECT_EQ(+p.league.Teams[1].SeasonYear, 2015);
  EXPECT_EQ(p.league.LeagueRules.LeagueName.rtrimmed(), "Previous");
  EXPECT_EQ(p.folders.PhotoFolder, "before/");
}

// ScheduleFileName is the stored name without its blanks, whatever it holds; the file opened is that
// name where it is a bare file name, and "Sked.skd" for a path or a blank name. The stored field keeps
// what it holds.
TEST_F(RulesFileTest, ScheduleFileIsABareNameInTheLeagueFolder) {
  SetTeam1(2015, "P");
  struct Case {
    const char* stored;
    const char* trimmed;
    const char* opened;
  };
  const Case cases[] = {{"  Season2.skd ", "Season2.skd", "Season2.skd"},
                        {"", "", "Sked.skd"},
                        {" ../other/Sked.skd", "../other/Sked.skd", "Sked.skd"},
                        {"C:\\Leagues\\x.skd", "C:\\Leagues\\x.skd", "Sked.skd"},
                        {"/etc/passwd", "/etc/passwd", "Sked.skd"},
                        {"..", "..", "Sked.skd"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    RulesRecord r = PlayedRules();
    r.ScheduleFileMarker = 99;
    r.ScheduleFile.set(c.stored);
    SetRules(r);
    ZQLOAD::LoadRules(p);
    EXPECT_EQ(p.league.ScheduleFileName, c.trimmed);
    EXPECT_EQ(ZQLOAD::ScheduleFileNameOf(p.league.LeagueRules), c.opened);
    EXPECT_EQ(p.league.LeagueRules.ScheduleFile.str(), r.ScheduleFile.str());
    EXPECT_EQ(StoredRules().ScheduleFile.str(), r.ScheduleFile.str());
  }
  EXPECT_TRUE(prompts().Messages().empty());
}

// Rules naming a schedule file that is not in the league folder open on that name, while the schedule's
// copy SKED holds games.
TEST_F(RulesFileTest, AScheduleNameOfNoFileOfTheFolderOpensAsItStands) {
  SetTeam1(2015, "P");
  RulesRecord r = PlayedRules();
  r.ScheduleFileMarker = 99;
  r.ScheduleFile.set("Sked.sle");  // "Sked.skd" with a flipped bit
  SetRules(r);
  const Bytes games(3 * kScheduleRecordLength - 2, 0);
  WriteBytes(file("Sked.skd"), games);
  WriteBytes(file("SKED"), games);
  const std::string league = p.folders.LeagueFolder;
  ZQLOAD::LoadRules(p);
  EXPECT_EQ(p.folders.LeagueFolder, league);
  EXPECT_EQ(p.league.ScheduleFileName, "Sked.sle");
  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(ReadBytes(file("SKED")), games);
}

// Values outside the ranges the rules window offers open as they stand: the opening repairs only the values
// its steps name. Garbage in every byte opens so too, without a word.
TEST_F(RulesFileTest, ValuesOutsideTheWindowsRangesOpenAsTheyStand) {
  SetTeam1(2016, "P");
  ZQLOAD::LoadRules(p);
  const RulesRecord upToDate = StoredRules();
  const std::vector<void (*)(RulesRecord&)> cases = {
      [](RulesRecord& r) { r.MinutesPerPeriod = 250; }, [](RulesRecord& r) { r.MinutesPerPeriod = 21; },
      [](RulesRecord& r) { r.PeriodsPerGame = 3; },     [](RulesRecord& r) { r.OvertimeMinutes = 21; },
      [](RulesRecord& r) { r.RosterLimit = 5; },        [](RulesRecord& r) { r.StandingsMode = 2; },
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    SCOPED_TRACE(n);
    RulesRecord r = upToDate;
    r.LeagueName.set("My League");
    cases[n](r);
    SetRules(r);
    ZQLOAD::LoadRules(p);
    EXPECT_TRUE(Same(p.league.LeagueRules, r));
    EXPECT_TRUE(Same(StoredRules(), r));
  }

  std::mt19937 bytes(22);
  Bytes garbage(sizeof(RulesRecord));
  for (std::uint8_t& b : garbage) b = static_cast<std::uint8_t>(bytes());
  garbage[offsetof(RulesRecord, ScheduleFileMarker)] = 0;
  WriteBytes(file(kRulesFileName), garbage);
  ZQLOAD::LoadRules(p);
  const RulesRecord& out = p.league.LeagueRules;
  EXPECT_LE(out.InjuryMode, 2);
  EXPECT_LE(out.TimeoutsLastPeriod, out.TimeoutsRegulation);
  EXPECT_EQ(
      std::memcmp(out.LeagueName.bytes, &garbage[offsetof(RulesRecord, LeagueName)], sizeof out.LeagueName),
      0);
  EXPECT_EQ(p.league.ScheduleFileName, "Sked.skd");

  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_FALSE(fs::exists(file("ZQRULES.damaged")));
}

// Rules already up to date are written back as the file holds them, in place: the opening needs no free
// space.
TEST_F(RulesFileTest, UpToDateRulesAreWrittenBackInPlace) {
  SetTeam1(2015, "P");
  ZQLOAD::LoadRules(p);
  const Bytes opened = ReadBytes(file(kRulesFileName));
  struct stat was {};
  ASSERT_EQ(::stat(file(kRulesFileName).c_str(), &was), 0);
  {
    testsupport::LimitedFreeSpace full(0);
    ZQLOAD::LoadRules(p);
  }
  struct stat now {};
  ASSERT_EQ(::stat(file(kRulesFileName).c_str(), &now), 0);
  EXPECT_EQ(now.st_ino, was.st_ino);
  EXPECT_EQ(ReadBytes(file(kRulesFileName)), opened);
  EXPECT_EQ(p.folders.LeagueFolder, root.path() + "/veltro-data/basketball/Seasons/Test League");
  EXPECT_TRUE(prompts().Messages().empty());
}

// A league that may not be written cannot save its rules: the data root's rules are opened in its place
// and the data root becomes the league folder, whether the league's rules were up to date or not.
TEST_F(RulesFileTest, ALeagueThatMayNotBeWrittenOpensTheDataRootsRulesInItsPlace) {
  SetTeam1(2015, "P");
  RulesRecord rootRules = PlayedRules();
  rootRules.LeagueName.set("Root Rules");
  base::RecordFile(p.folders.DataRoot + "/ZQRULES", kRulesRecordLength).writeRecord(1, rootRules);
  const std::string league = p.folders.LeagueFolder;
  const std::string oldLeague = league + " Old";
  fs::create_directories(oldLeague);
  fs::copy_file(file(kTeamFileName), base::JoinPath(oldLeague, kTeamFileName));
  RulesRecord old = PlayedRules();
  old.LeagueName.set("Old League");
  base::RecordFile(base::JoinPath(oldLeague, kRulesFileName), kRulesRecordLength).writeRecord(1, old);
  ZQLOAD::LoadRules(p);  // the league's rules, up to date
  const Bytes upToDate = ReadBytes(file(kRulesFileName));
  for (const std::string& folder : {league, oldLeague}) {
    SCOPED_TRACE(folder);
    const Bytes before = ReadBytes(base::JoinPath(folder, kRulesFileName));
    p.folders.LeagueFolder = folder;
    const testsupport::ChildResult run = testsupport::RunAsUserWhoCannotWrite(
        folder,
        [&] {
          ZQLOAD::LoadRules(p);
          EXPECT_EQ(p.folders.LeagueFolder, p.folders.DataRoot);
          EXPECT_EQ(p.league.LeagueRules.LeagueName.trimmed(), "Root Rules");
          EXPECT_EQ(p.league.LeagueRules.TimeoutsRegulation, 7);  // by the season of the league's team 1
          EXPECT_EQ(+p.league.Teams[1].SeasonYear, 2015);
          EXPECT_TRUE(prompts().Messages().empty());
        },
        {p.folders.DataRoot, p.folders.DataRoot + "/ZQRULES"});
    if (!run.skipped.empty()) GTEST_SKIP() << run.skipped;
    testsupport::ReportChildFailures(run);
    EXPECT_EQ(ReadBytes(base::JoinPath(folder, kRulesFileName)), before);
  }
  EXPECT_EQ(ReadBytes(base::JoinPath(league, kRulesFileName)), upToDate);
  RulesRecord savedRoot{};
  base::RecordFile(p.folders.DataRoot + "/ZQRULES", kRulesRecordLength).readRecord(1, savedRoot);
  EXPECT_EQ(savedRoot.TimeoutsMarker, 99);
}

}  // namespace

// A folder without a team file gets an empty one, whose team 1 reads as zeros, and the rules of no season.
TEST_F(RulesFileTest, AFolderWithoutATeamFileGetsAnEmptyOneAndItsRules) {
  p.folders.LeagueFolder = base::JoinPath(p.folders.DataRoot, "Seasons");
  p.league.LeagueRules.LeagueName = "Previous";
  ZQLOAD::LoadRules(p);
  const std::string teams = base::JoinPath(p.folders.LeagueFolder, "ZQTEAMS");
  ASSERT_TRUE(std::filesystem::exists(teams));
  EXPECT_EQ(std::filesystem::file_size(teams), 0u);
  EXPECT_EQ(base::FileLength(base::JoinPath(p.folders.LeagueFolder, "ZQRULES")), sizeof(RulesRecord));
  EXPECT_EQ(p.league.LeagueRules.LeagueName.trimmed(), "");
  EXPECT_EQ(p.league.LeagueRules.TimeoutsRegulation, 4);  // a team type of none of the pro leagues
  EXPECT_EQ(p.league.Teams[1].InUse, 0);
  EXPECT_EQ(p.folders.LeagueFolder, base::JoinPath(p.folders.DataRoot, "Seasons"));
}
