#include "league/transactions/league_tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "base/record_file.h"
#include "base/rollback_journal.h"
#include "base/scripted_prompts.h"
#include "league/tools/league_reset.h"
#include "program/team_slot.h"
#include "storage/league_journal.h"
#include "storage/records/player_record.h"
#include "storage/records/team_record.h"
#include "storage/schedule_file.h"
#include "support/league_file_fixture.h"

namespace {

PlayerRecord WithRealMinutes(int games, int minutes, const char* type) {
  PlayerRecord r{};
  StatLine real{};
  real.Games = static_cast<std::int16_t>(games);
  real.Minutes = static_cast<std::int16_t>(minutes);
  r.Stats[kRealSet] = real;
  r.PlayerType.set(type);
  r.PrimaryPosition = 2;
  r.SecondaryPosition = 0;
  r.SpotPosition = 9;  // not a position: ignored
  return r;
}

TEST(RealLifeUsageTest, FlagsFollowTheShareOfAFullGame) {
  const struct {
    int games, minutes;
    const char* type;
    int preferred, tired, crunch, noCrunch, onlyBlowouts, neverBlowouts;
  } cases[] = {
      {10, 300, "C", 30, 1, 1, 0, 0, 0},  // 30 of 40 = 0.75: crunch time, not yet kept from blowouts
      {0, 0, "P", 0, 1, 0, 1, 1, 0},      // no real games
      {10, 460, "P", 46, 0, 1, 0, 0, 0},  // 48 - 46 below 3, and not above 3
      {10, 400, "O", 40, 1, 1, 0, 0, 1},  // 40 of 48: kept from blowouts
      {10, 150, "P", 15, 1, 0, 1, 0, 0},
  };
  for (const auto& c : cases) {
    PlayerRecord r = WithRealMinutes(c.games, c.minutes, c.type);
    r.PreferredPositions[5] = 1;
    ZQLEAGUETOOLS::SetRealLifeUsage(r);
    EXPECT_EQ(+r.UsageMinutes, c.preferred) << c.minutes;
    EXPECT_EQ(+r.DontPlayWhenTired, c.tired) << c.minutes;
    EXPECT_EQ(+r.PlayAtCrunchTime, c.crunch) << c.minutes;
    EXPECT_EQ(+r.DontPlayCrunchTime, c.noCrunch) << c.minutes;
    EXPECT_EQ(+r.OnlyPlayInBlowouts, c.onlyBlowouts) << c.minutes;
    EXPECT_EQ(+r.NeverPlayInBlowouts, c.neverBlowouts) << c.minutes;
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(+r.PreferredPositions[k], k == 2 ? 1 : 0) << k;
  }
}

TEST(PhotoNameTest, FormatsWithYearPrefixAndSuffix) {
  ZQLEAGUETOOLS::PhotoChoices c;
  c.LastFirst = true;
  c.YearPrefix = c.YearSuffix = true;
  EXPECT_EQ(ZQLEAGUETOOLS::PhotoName(c, "John", "Smith", 1957), "1957-Smith_John-1957");
  c = {};
  c.CommaFirstLast = true;
  EXPECT_EQ(ZQLEAGUETOOLS::PhotoName(c, "John", "Smith", 1957), "John,Smith");
}

class LeagueToolsTest : public fixture_league::LeagueFileTest {
 protected:
  LeagueToolsTest() { prompts().defaultYes = true; }
};

TEST_F(LeagueToolsTest, SetStartStopOpensTheWholeSeasonForEverySlotPlace) {
  player(Side::Visitor, 30).AvailableEndMonth = 4;  // an empty place is written too
  player(Side::Visitor, 2).AvailableStartDay = 20;
  ZQLEAGUETOOLS::SetStartStop(p, TeamSlot{1});
  for (int place : {2, 30}) {
    const PlayerRecord& r = player(Side::Visitor, place);
    EXPECT_EQ(r.AvailableStartMonth * 100 + r.AvailableStartDay, 101) << place;
    EXPECT_EQ(r.AvailableEndMonth * 100 + r.AvailableEndDay, 1231) << place;
  }
}

// DaysOff loads and saves every named team, with no day set.
TEST_F(LeagueToolsTest, DaysOffSavesEveryTeamWithNoDaySet) {
  p.session.game.CurrentDay = 12;
  p.league.Teams[4].City.set("Dallas");  // only the team file's name is kept: the save writes it
  ZQLEAGUETOOLS::DaysOff(p);
  EXPECT_EQ(p.session.game.CurrentDay, 0);
  EXPECT_EQ(TeamInFile(4).City.trimmed(), "Denver");  // loaded from the file before it was saved
  EXPECT_EQ(p.teamSlots.SlotTeam[TeamSlot{1}], 4);
  EXPECT_FALSE(std::filesystem::exists(file("ZQJOURNAL")));
}

TEST_F(LeagueToolsTest, CoachingToolsSaveEveryTeamWithItsNewSettings) {
  PlayerRecord r = PlayerInFile(fixture_league::PlayerId(3, 2));
  r.AvailableStartMonth = 5;
  r.UsageMinutes = 1;
  r.Availability = 99;
  PutPlayer(fixture_league::PlayerId(3, 2), r);
  ZQLEAGUETOOLS::CoachingToolChoices c;
  c.SetStartStop = c.RealLifeUsage = c.SetAllPlayersActive = true;
  ZQLEAGUETOOLS::CoachingTools(p, c);
  EXPECT_EQ(prompts().shown.back().text, "Coaching Tools Complete!");
  const PlayerRecord after = PlayerInFile(fixture_league::PlayerId(3, 2));
  EXPECT_EQ(+after.AvailableStartMonth, 1);
  const StatLine real = after.Stats[kRealSet];
  EXPECT_EQ(+after.UsageMinutes, real.Minutes / real.Games);
  EXPECT_EQ(+after.Availability, 0);
  EXPECT_FALSE(std::filesystem::exists(file("ZQJOURNAL")));
}

// Releasing every player: his first team's abbreviation stays, rosters and depth are emptied; free
// agents and deleted or kept records are not touched.
TEST_F(LeagueToolsTest, ReleaseAllPlayersMakesTheLeaguesPlayersFreeAgents) {
  const int twice = fixture_league::PlayerId(2, 1);
  PlayerRecord r = PlayerInFile(twice);
  r.OriginalTeamMarker = 22;
  r.OriginalTeam.set("XYZ");
  PutPlayer(twice, r);
  const int kept = fixture_league::PlayerId(2, 2);
  r = PlayerInFile(kept);
  r.TeamNumber = 1002;
  PutPlayer(kept, r);
  // Teams 1 and 3 have real totals; team 3 is a draft team, whose players take none of them.
  RealTeamLine own{};
  own.FieldGoalsAttempted = 7000;
  own.FieldGoalsMade = 3300;
  own.FreeThrowsAttempted = 2000;
  own.FreeThrowsMade = 1500;
  own.Assists = 1800;
  RealTeamLine opponents = own;
  opponents.Assists = 1700;
  for (int t : {1, 3}) {
    TeamRecord team = TeamInFile(t);
    team.RealTotals[1] = own;
    team.RealTotals[2] = opponents;
    if (t == 3) team.DraftFlag.set("D");
    base::RecordFile(file(kTeamFileName), kTeamRecordLength).writeRecord(t, team);
    p.league.Teams[static_cast<std::size_t>(t)] = team;
  }
  prompts().yesNo.push_back(false);
  ZQLEAGUETOOLS::DraftToolChoices c;
  c.ReleaseAllPlayers = true;
  EXPECT_FALSE(ZQLEAGUETOOLS::DraftTools(p, c));
  EXPECT_EQ(+PlayerInFile(1).TeamNumber, 1);

  prompts().yesNo.push_back(true);
  EXPECT_TRUE(ZQLEAGUETOOLS::DraftTools(p, c));
  EXPECT_EQ(prompts().shown.back().text, "Draft Tools Complete!");
  const PlayerRecord first = PlayerInFile(1);
  EXPECT_EQ(+first.TeamNumber, 999);
  EXPECT_EQ(first.OriginalTeam.str(), "ATL");  // as the team file held it
  EXPECT_EQ(+first.OriginalTeamMarker, 22);
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(+first.DepthRank[k], 0);
  EXPECT_EQ(+first.VersionMarker7, 119);  // RealTeamStatsMarker
  EXPECT_EQ(first.EfficiencyInputs.get(1, 1), 7000);
  EXPECT_EQ(first.EfficiencyInputs.get(2, 8), 1700);
  EXPECT_NE(+PlayerInFile(fixture_league::PlayerId(3, 1)).VersionMarker7, 119);
  EXPECT_EQ(PlayerInFile(twice).OriginalTeam.str(), "XYZ");
  EXPECT_EQ(+PlayerInFile(kept).TeamNumber, 1002);
  for (int t = 1; t <= fixture_league::kTeams; ++t)
    for (int place = 1; place <= 30; ++place) EXPECT_EQ(TeamInFile(t).Roster[place], 0) << t;
}

TEST_F(LeagueToolsTest, DeleteAllTeamsLeavesEmptyTeamsAndAnEmptySchedule) {
  ZQLEAGUETOOLS::DraftToolChoices c;
  c.DeleteAllTeams = true;
  EXPECT_TRUE(ZQLEAGUETOOLS::DraftTools(p, c));
  EXPECT_EQ(base::FileLength(file(kTeamFileName)), 720u * kTeamRecordLength);
  for (int t : {1, 4, 720}) EXPECT_EQ(+TeamInFile(t).InUse, 0) << t;
  EXPECT_EQ(p.league.ScheduleCount, 0);
  EXPECT_EQ(base::FileLength(ZQLOAD::ScheduleFilePath(p)), 0u);
}

TEST_F(LeagueToolsTest, TeamSetupSetsTypeYearAndPictureNames) {
  ZQLEAGUETOOLS::TeamSetupChoices c;
  c.SetTeamType = true;
  c.TeamType = 1;   // "College"
  c.TeamDraft = 1;  // "Draft"
  c.TeamSex = 1;    // "Women"
  c.SetTeamYear = true;
  c.Year = 2001 - 1946;
  c.AssignTeamLogo = c.AssignCourtGraphic = true;
  c.ResetSalaries = true;
  PlayerRecord freeAgent = PlayerInFile(5);
  freeAgent.TeamNumber = 999;
  freeAgent.Salary = 1;
  PutPlayer(5, freeAgent);
  EXPECT_TRUE(ZQLEAGUETOOLS::TeamSetupTools(p, c));
  EXPECT_EQ(+PlayerInFile(5).SalaryMarker, 77);  // every record, whatever his team
  EXPECT_GE(+PlayerInFile(5).Salary, 300);
  const TeamRecord t = TeamInFile(2);
  EXPECT_EQ(t.TeamType.str(), "C");
  EXPECT_EQ(t.DraftFlag.str(), "D");
  EXPECT_EQ(t.Sex.str(), "W");
  EXPECT_EQ(+t.SeasonYear, 2001);
  EXPECT_EQ(t.LogoFile.trimmed(), "Boston.jpg");
  EXPECT_EQ(t.HalfCourtPicture.trimmed(), "VLT-COURT-Boston.jpg");
  const PlayerRecord r = PlayerInFile(fixture_league::PlayerId(2, 3));
  EXPECT_EQ(r.PlayerType.str(), "C");
  EXPECT_EQ(r.Sex.str(), "W");
}

TEST_F(LeagueToolsTest, PhotoNamesNeedExactlyOneFormatAndKeepTo25Characters) {
  ZQLEAGUETOOLS::PhotoChoices c;
  EXPECT_FALSE(ZQLEAGUETOOLS::DefaultPhotoNames(p, c));
  EXPECT_EQ(prompts().shown.back().text, "You must select a photo format!");
  c.FirstLast = c.LastFirst = true;
  EXPECT_FALSE(ZQLEAGUETOOLS::DefaultPhotoNames(p, c));
  EXPECT_EQ(prompts().shown.back().text, "You may select only one photo format!");

  // 22 characters before the type: only part of ".jpg" fits; a free agent is named, a deleted
  // player is not.
  PlayerRecord r = PlayerInFile(1);
  r.FirstName.set("Abcdefghij");
  r.LastName.set("Klmnopqrstu");
  r.TeamNumber = 999;
  PutPlayer(1, r);
  r = PlayerInFile(2);
  r.TeamNumber = 0;
  r.PhotoFile.set("old.jpg");
  PutPlayer(2, r);
  c.LastFirst = false;
  EXPECT_TRUE(ZQLEAGUETOOLS::DefaultPhotoNames(p, c));
  EXPECT_EQ(prompts().shown[prompts().shown.size() - 2].text,
            "Assign photo names in the format: John_Smith.jpg?");
  EXPECT_EQ(prompts().shown.back().text, "Player Photos Have Been Reset!");
  EXPECT_EQ(PlayerInFile(1).PhotoFile.str(), "Abcdefghij_Klmnopqrstu.jp");
  EXPECT_EQ(PlayerInFile(2).PhotoFile.trimmed(), "old.jpg");
  const PlayerRecord named = PlayerInFile(3);
  EXPECT_EQ(named.PhotoFile.trimmed(), named.FirstName.trimmed() + "_" + named.LastName.trimmed() + ".jpg");
}

}  // namespace

namespace {

// The league files as bytes, by name.
std::map<std::string, std::string> LeagueFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.is_regular_file())
      files[entry.path().filename().string()] = base::ReadWholeFile(entry.path().string());
  return files;
}

// A job stopped midway, as by a crash, leaves the league as it was once it is opened again.
TEST_F(LeagueToolsTest, AJobStoppedMidwayIsPutBackWhenTheLeagueIsOpened) {
  ZQLOAD::LoadScores(p);
  const auto before = LeagueFiles(p.folders.LeagueFolder);
  const struct {
    const char* job;
    std::function<void()> run;
  } jobs[] = {
      {"coaching tools",
       [&] {
         ZQLEAGUETOOLS::CoachingToolChoices c;
         c.SetStartStop = c.SetAllPlayersActive = true;
         ZQLEAGUETOOLS::CoachingTools(p, c);
       }},
      {"league reset",
       [&] {
         ZQLEAGUETOOLS::ResetChoices c;
         c.ZeroStatistics = c.ResetInjuries = true;
         ZQLEAGUETOOLS::ResetCommandChosen(p, c, false, {});
       }},
  };
  for (const auto& job : jobs) {
    for (int n : {1, 3}) {
      p.journal.StopAfterWrites = n;
      EXPECT_THROW(job.run(), base::JournalStopped) << job.job << " " << n;
      p.journal.StopAfterWrites = 0;
      ASSERT_TRUE(storage::RecoverLeagueJournal(p.folders.LeagueFolder, p.folders.DataRoot)) << job.job;
      EXPECT_EQ(LeagueFiles(p.folders.LeagueFolder), before) << job.job << " stopped after write " << n;
    }
  }
}

}  // namespace
