#include "storage/setup_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/record_file.h"
#include "base/scripted_prompts.h"
#include "program/program.h"
#include "support/free_space.h"
#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class SetupFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    p.folders.ProgramFolder = tmp.file("program");
    p.folders.DataRoot = tmp.file("veltro-data/basketball");
    p.folders.SeasonsFolder = p.folders.DataRoot + "/Seasons";
    p.folders.LeagueFolder = p.folders.SeasonsFolder;
    std::filesystem::create_directories(p.folders.ProgramFolder);
    std::filesystem::create_directories(p.folders.SeasonsFolder);
  }

  base::ScriptedPrompts& prompts() { return static_cast<base::ScriptedPrompts&>(*p.prompts); }
  std::string settingsPath() const { return p.folders.ProgramFolder + "/ZqSetup2020.dat"; }

  Bytes fileBytes() const {
    std::ifstream in(settingsPath(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void putFileBytes(const Bytes& bytes) const {
    std::ofstream out(settingsPath(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  // Record 1 as the file holds it, and a record written straight into the file (no load, no save).
  SetupRecord fileRecord() const {
    SetupRecord r;
    base::RecordFile(settingsPath(), kSetupRecordLength).readRecord(1, r);
    return r;
  }
  void putFileRecord(const SetupRecord& r) const {
    base::RecordFile(settingsPath(), kSetupRecordLength).writeRecord(1, r);
  }

  testsupport::TempFolder tmp;
  Program p;
};

// A first start: no settings file. Every version group gets its defaults; fields outside any group read
// as the blanks of the recreated file.
TEST_F(SetupFileTest, FirstStartGivesTheDefaults) {
  ZQLOAD::LoadSetup(p);
  const SetupRecord& s = p.settings.QXsetup;

  EXPECT_TRUE(prompts().Messages().empty());
  EXPECT_EQ(s.LeaderTeam, 32);        // blank byte, not above 36
  EXPECT_EQ(s.PlayerViewTeam, 8224);  // two blank bytes
  EXPECT_EQ(s.LeaderStatSource, 32);
  EXPECT_EQ(s.StandingsConference[0], 0);
  EXPECT_EQ(s.StandingsConference[1], 1);
  EXPECT_EQ(s.StandingsPts100[0], 0);
  EXPECT_EQ(s.StandingsHomeRoad[0], 1);
  // The play-call shares of the first-run group win over those of their own group.
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      bool ten = band == 3 && (period == 2 || period == 4 || period == 5);
      EXPECT_EQ(s.PlayCallPercent(period, band), ten ? 10 : 3) << period << "," << band;
    }
  }
  EXPECT_EQ(s.NarratorSpeed, 10);
  EXPECT_EQ(s.NarratorStartingLineups, 1);
  EXPECT_EQ(+s.PlayByPlaySpeed, 25);
  EXPECT_EQ(s.PauseBetweenPlays, 3);  // 8224 is above 10
  EXPECT_EQ(s.PlayCallHelp, 32);      // only 0 is repaired
  EXPECT_EQ(s.WatchComputerGames, 0);
  EXPECT_EQ(s.BallSpeed, 10);
  EXPECT_EQ(s.AutoPlayTab, 0);
  EXPECT_EQ(s.SubWhenTired, 1);
  EXPECT_EQ(s.CurrentEncyclopedia, 1);
  EXPECT_EQ(s.EncName[1].rtrimmed(), "ZQencyclopedia");
  EXPECT_EQ(s.EncName[2].rtrimmed(), "ZQencyclopedia 2");
  EXPECT_EQ(s.EncName[10].rtrimmed(), "ZQencyclopedia 10");
  EXPECT_EQ(s.VoiceMarker, 0);
  EXPECT_EQ(+s.NarratorVoice, 0);
  EXPECT_EQ(s.BackcourtDisplay[1], 2);
  EXPECT_EQ(s.PlayerViewSortOrder[100], 2);
  EXPECT_EQ(s.PlayerViewSortOrder[0], 32);  // layout 0 has no default
  EXPECT_EQ(s.VolumeCrowd, 50);
  EXPECT_EQ(s.DraftRating, 1);
  EXPECT_EQ(s.ReportOutput, 1);
  EXPECT_EQ(s.LeaderLayout, 1);
  EXPECT_EQ(s.PlayerViewLayout, 1);

  // No league yet: the league folder is the program folder, stored as the last league folder.
  EXPECT_EQ(p.folders.LeagueFolder, p.folders.ProgramFolder);
  EXPECT_EQ(s.LastLeagueFolder.rtrimmed(), p.folders.ProgramFolder);

  // Program-wide tables.
  EXPECT_EQ(p.settings.DefaultSeasonYear, 2020);
  EXPECT_EQ(p.settings.RatingWords[1], "Very Poor");
  EXPECT_EQ(p.settings.RatingWords[4], "Below Average");
  EXPECT_EQ(p.settings.RatingWords[10], "Excellent");
  EXPECT_EQ(p.settings.PositionNames[0], "");
  EXPECT_EQ(p.settings.PositionNames[5], "Center");
  EXPECT_EQ(p.settings.ConferenceBalance[0], 0.5);
  EXPECT_EQ(p.settings.ConferenceBalance[1949], 0.5);
  EXPECT_EQ(p.settings.ConferenceBalance[1950], 0.482);
  EXPECT_EQ(p.settings.ConferenceBalance[1959], 0.708);
  EXPECT_EQ(p.settings.ConferenceBalance[2009], 0.453);
  EXPECT_EQ(p.settings.ConferenceBalance[2018], 0.389);
  EXPECT_EQ(p.settings.ConferenceBalance[2019], 0.5);
  EXPECT_EQ(p.settings.ConferenceBalance[2050], 0.5);
  EXPECT_EQ(p.settings.InjuryNames[2], "knee");
  EXPECT_EQ(p.settings.StatisticNames[41], "Turnovers/Game");

  // The file holds the repaired record, then the blanks and line end of the recreated file.
  Bytes b = fileBytes();
  ASSERT_EQ(b.size(), 30002u);
  EXPECT_EQ(b[13518], 10);  // NarratorSpeed
  for (std::size_t i = sizeof(SetupRecord); i < 30000; ++i) ASSERT_EQ(b[i], ' ') << i;
  EXPECT_EQ(b[30000], '\r');
  EXPECT_EQ(b[30001], '\n');
}

// A file of at most 1000 bytes is recreated; one of 1001 bytes is read (its missing tail as zeros).
TEST_F(SetupFileTest, ShortFileRule) {
  for (std::size_t size : {std::size_t{1000}, std::size_t{1001}}) {
    Bytes b(size, 0);
    std::memcpy(b.data(), "KEEP", 4);  // Reserved0, never touched by the load
    putFileBytes(b);
    ZQLOAD::LoadSetup(p);
    bool recreated = size <= 1000;
    EXPECT_EQ(p.settings.QXsetup.Reserved0.rtrimmed(), recreated ? "" : "KEEP") << size;
    EXPECT_EQ(p.settings.QXsetup.LeaderTeam, recreated ? 32 : 0) << size;
    EXPECT_EQ(fileBytes().size(), recreated ? 30002u : sizeof(SetupRecord)) << size;
  }
}

// A narrator speed above 20 or a conference column above 1 throws the record away; the values read from
// the recreated file are used.
TEST_F(SetupFileTest, OutOfRangeRecordIsRecreated) {
  struct Case {
    int narratorSpeed;
    int conference0;
    int conference1;
    bool recreated;
  };
  for (const Case& c :
       {Case{20, 1, 1, false}, Case{21, 1, 1, true}, Case{20, 2, 1, true}, Case{20, 0, 2, true}}) {
    ZQLOAD::LoadSetup(p);  // a valid file
    SetupRecord r = fileRecord();
    r.Reserved0.set("KEEP");
    r.NarratorSpeed = static_cast<std::uint8_t>(c.narratorSpeed);
    r.StandingsConference[0] = static_cast<std::uint8_t>(c.conference0);
    r.StandingsConference[1] = static_cast<std::uint8_t>(c.conference1);
    putFileRecord(r);

    ZQLOAD::LoadSetup(p);
    const SetupRecord& s = p.settings.QXsetup;
    EXPECT_EQ(s.Reserved0.rtrimmed(), c.recreated ? "" : "KEEP") << c.narratorSpeed;
    EXPECT_EQ(s.NarratorSpeed, c.recreated ? 10 : 20);
    EXPECT_EQ(s.StandingsConference[0], c.recreated ? 0 : 1);
  }
}

// With a marker set, the user's values stay; the range checks repair what is out of range.
TEST_F(SetupFileTest, MarkersKeepValuesAndRangeChecksRepair) {
  ZQLOAD::LoadSetup(p);
  SetupRecord r = fileRecord();
  r.VolumeCrowd = 7;
  r.NarratorSpeed = 20;
  r.PbpStyle = 1;
  r.PlayByPlaySpeed = 101;
  r.PauseBetweenPlays = -1;
  r.PlayCallHelp = 0;
  r.BallSpeed = 21;  // repaired to 0 by its range check
  r.CurrentEncyclopedia = 11;
  r.LeaderTeam = 37;
  r.LeaderSubChoice[50] = 11;
  r.LeaderSubChoice[0] = 11;  // layout 0 is not checked
  r.PlayCallPercent(3, 2) = 11;
  r.SubWhenInFoulTrouble = 2;
  putFileRecord(r);

  ZQLOAD::LoadSetup(p);
  const SetupRecord& s = p.settings.QXsetup;
  EXPECT_EQ(s.VolumeCrowd, 7);
  EXPECT_EQ(s.NarratorSpeed, 20);
  EXPECT_EQ(s.PbpStyle, 1);
  EXPECT_EQ(+s.PlayByPlaySpeed, 20);
  EXPECT_EQ(s.PauseBetweenPlays, 0);
  EXPECT_EQ(s.PlayCallHelp, 1);
  EXPECT_EQ(s.BallSpeed, 0);
  EXPECT_EQ(s.CurrentEncyclopedia, 1);
  EXPECT_EQ(s.LeaderTeam, 0);
  EXPECT_EQ(s.LeaderSubChoice[50], 1);
  EXPECT_EQ(s.LeaderSubChoice[0], 11);
  EXPECT_EQ(s.PlayCallPercent(3, 2), 10);
  EXPECT_EQ(s.SubWhenInFoulTrouble, 1);
}

// The play-call group alone (the first-run group already done) gives its own pattern.
TEST_F(SetupFileTest, PlayCallGroupAlone) {
  ZQLOAD::LoadSetup(p);
  SetupRecord r = fileRecord();
  r.PlayCallPercentMarker = 0;
  putFileRecord(r);

  ZQLOAD::LoadSetup(p);
  const SetupRecord& s = p.settings.QXsetup;
  const int expected[6][4] = {{},
                              {0, 2, 2, 2},      // period 1, bands 1..3
                              {0, 2, 2, 10},     // period 2
                              {0, 2, 2, 2},      // period 3
                              {0, 3, 5, 10},     // period 4
                              {0, 10, 10, 10}};  // overtime
  for (int period = 1; period <= 5; ++period) {
    for (int band = 1; band <= 3; ++band) {
      EXPECT_EQ(s.PlayCallPercent(period, band), expected[period][band]) << period << "," << band;
    }
  }
}

// Dashboard and game-screen roster grid defaults by screen width.
TEST_F(SetupFileTest, ScreenWidthDefaults) {
  struct Case {
    int width;
    int font;
    int scoring, secondary, team;
    int gridFontHalf;
    int fieldGoalsHalf;
    int reboundsHalf;
  };
  const Case cases[] = {
      {1000, 8, 1, 0, 0, 3, 0, 0},  {1099, 8, 1, 0, 0, 3, 0, 0}, {1100, 9, 1, 0, 0, 2, 0, 1},
      {1200, 9, 1, 0, 0, 2, 0, 1},  {1300, 8, 1, 0, 0, 2, 0, 1}, {1500, 8, 1, 0, 0, 2, 0, 1},
      {1700, 8, 1, 0, 0, 2, 0, 1},  {1800, 9, 1, 1, 1, 2, 0, 1}, {1900, 9, 1, 1, 1, 2, 0, 1},
      {2000, 10, 2, 1, 2, 2, 1, 1},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(settingsPath());
    prompts().screenWidth = c.width;
    ZQLOAD::LoadSetup(p);
    const SetupRecord& s = p.settings.QXsetup;
    EXPECT_EQ(s.DashboardFontSize, c.font) << c.width;
    EXPECT_EQ(s.DashboardScoringLeaders, c.scoring) << c.width;
    EXPECT_EQ(s.DashboardSecondaryLeaders, c.secondary) << c.width;
    EXPECT_EQ(s.DashboardTeamLeaders, c.team) << c.width;
    EXPECT_EQ(s.RosterGridFontSize[0], c.gridFontHalf) << c.width;
    EXPECT_EQ(s.RosterGridFontSize[1], 2) << c.width;
    EXPECT_EQ(s.RosterGridFieldGoals[0], c.fieldGoalsHalf) << c.width;
    EXPECT_EQ(s.RosterGridRebounds[0], c.reboundsHalf) << c.width;
    EXPECT_EQ(s.RosterGridRebounds[1], c.reboundsHalf) << c.width;
    EXPECT_EQ(s.RosterGridMinutes[0], 1) << c.width;
    EXPECT_EQ(s.RosterGridMinutes[1], 0) << c.width;
    EXPECT_EQ(s.RosterGridPosition[1], 1) << c.width;
  }
}

// Built-in layouts are rewritten on every load; user layouts are repaired; columns a layout does not
// list keep their values.
TEST_F(SetupFileTest, ReportLayouts) {
  ZQLOAD::LoadSetup(p);
  SetupRecord r = fileRecord();
  r.LeaderLayoutNames[1].set("Mine");
  r.LeaderLayoutNames[7].set("Mine too");
  r.LeaderLayoutColumns(1, 0) = 123;   // column 0 is not part of the built-in layout
  r.LeaderLayoutColumns(2, 21) = 99;   // past the listed columns
  r.LeaderLayoutNames[8].set("  ab");  // too short once blanks are ignored
  r.LeaderLayoutNames[9].set("  My Own");
  r.LeaderLayoutNames[10].set("");
  r.LeaderLayoutColumns(9, 5) = 301;
  r.LeaderLayoutColumns(9, 6) = -1;
  r.LeaderLayoutColumns(9, 7) = 300;
  r.LeaderLayoutColumns(9, 1) = 999;  // column 1 of a user layout is not checked
  r.PlayerViewLayoutNames[11].set("Renamed");
  r.PlayerViewLayoutColumns(1, 22) = 77;   // beyond the columns cleared for layouts 1..7
  r.PlayerViewLayoutColumns(7, 21) = 77;   // cleared
  r.PlayerViewLayoutColumns(8, 21) = 77;   // layout 8 is not cleared
  r.PlayerViewLayoutColumns(10, 25) = 77;  // layouts 10 and 11 are cleared whole
  r.PlayerViewLayoutNames[12].set("User");
  putFileRecord(r);

  ZQLOAD::LoadSetup(p);
  const SetupRecord& s = p.settings.QXsetup;
  EXPECT_EQ(s.LeaderLayoutNames[1].rtrimmed(), "Basic");
  EXPECT_EQ(s.LeaderLayoutNames[7].rtrimmed(), "Shooting");
  EXPECT_EQ(s.LeaderLayoutNames[8].rtrimmed(), "Custom");
  EXPECT_EQ(s.LeaderLayoutNames[9].rtrimmed(), "  My Own");
  EXPECT_EQ(s.LeaderLayoutNames[10].rtrimmed(), "Custom");
  EXPECT_EQ(s.LeaderLayoutNames[50].rtrimmed(), "Custom");
  EXPECT_EQ(s.LeaderLayoutColumns(9, 5), 0);
  EXPECT_EQ(s.LeaderLayoutColumns(9, 6), 0);
  EXPECT_EQ(s.LeaderLayoutColumns(9, 7), 300);
  EXPECT_EQ(s.LeaderLayoutColumns(9, 1), 999);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 0), 123);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 1), 1);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 3), 45);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 22), 22);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 23), 30);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 38), 45);
  EXPECT_EQ(s.LeaderLayoutColumns(1, 39), 0);
  EXPECT_EQ(s.LeaderLayoutColumns(2, 20), 49);
  EXPECT_EQ(s.LeaderLayoutColumns(2, 21), 99);
  EXPECT_EQ(s.LeaderLayoutColumns(3, 1), 65);
  EXPECT_EQ(s.LeaderLayoutColumns(3, 2), 51);
  EXPECT_EQ(s.LeaderLayoutColumns(3, 20), 69);
  EXPECT_EQ(s.LeaderLayoutColumns(7, 20), 159);

  EXPECT_EQ(s.PlayerViewLayoutNames[1].rtrimmed(), "Expanded");
  EXPECT_EQ(s.PlayerViewLayoutNames[11].rtrimmed(), "Real Vs Replay");
  EXPECT_EQ(s.PlayerViewLayoutNames[12].rtrimmed(), "User");
  EXPECT_EQ(s.PlayerViewLayoutColumns(1, 12), 14);
  EXPECT_EQ(s.PlayerViewLayoutColumns(1, 21), 45);
  EXPECT_EQ(s.PlayerViewLayoutColumns(1, 22), 77);
  EXPECT_EQ(s.PlayerViewLayoutColumns(2, 13), 45);
  EXPECT_EQ(s.PlayerViewLayoutColumns(2, 14), 0);
  EXPECT_EQ(s.PlayerViewLayoutColumns(7, 16), 85);
  EXPECT_EQ(s.PlayerViewLayoutColumns(7, 21), 0);
  EXPECT_EQ(s.PlayerViewLayoutColumns(8, 21), 77);
  EXPECT_EQ(s.PlayerViewLayoutColumns(9, 2), 300);
  EXPECT_EQ(s.PlayerViewLayoutColumns(10, 9), 208);
  EXPECT_EQ(s.PlayerViewLayoutColumns(10, 10), 210);
  EXPECT_EQ(s.PlayerViewLayoutColumns(10, 13), 213);
  EXPECT_EQ(s.PlayerViewLayoutColumns(10, 14), 0);
  EXPECT_EQ(s.PlayerViewLayoutColumns(10, 25), 0);
  EXPECT_EQ(s.PlayerViewLayoutColumns(11, 20), 320);
  // The repaired layouts are in the file.
  EXPECT_EQ(fileRecord().LeaderLayoutNames[1].rtrimmed(), "Basic");
}

// The stored last league folder becomes LeagueFolder: blank gives the program folder, a folder in the
// stored form (backslashes, a drive letter) is placed under the data root, a relative one under the
// program folder.
TEST_F(SetupFileTest, LeagueFolderFromTheStoredFolder) {
  const std::string root = p.folders.DataRoot;
  const std::string program = p.folders.ProgramFolder;
  struct Case {
    std::string stored;
    std::string expected;
  };
  const Case cases[] = {
      {"", program},
      {"   ", program},
      {root + "/Seasons/NBA 1986", root + "/Seasons/NBA 1986"},
      {"C:\\veltro-data\\basketball\\Seasons\\NBA 1986", root + "/Seasons/NBA 1986"},
      {"Seasons/NBA 1986", program + "/Seasons/NBA 1986"},
  };
  for (const Case& c : cases) {
    ZQLOAD::LoadSetup(p);
    SetupRecord r = fileRecord();
    r.LastLeagueFolder.set(c.stored);
    putFileRecord(r);
    ZQLOAD::LoadSetup(p);
    EXPECT_EQ(p.folders.LeagueFolder, c.expected) << c.stored;
    EXPECT_EQ(fileRecord().LastLeagueFolder.rtrimmed(), c.expected) << c.stored;
  }
}

// The save copies LeagueFolder into the record and leaves the slot's bytes behind the record alone.
TEST_F(SetupFileTest, SaveCopiesLeagueFolderAndKeepsTheRestOfTheSlot) {
  ZQLOAD::LoadSetup(p);
  Bytes b = fileBytes();
  for (std::size_t i = sizeof(SetupRecord); i < 30000; ++i) b[i] = 'Z';
  putFileBytes(b);

  p.folders.LeagueFolder = p.folders.SeasonsFolder + "/My League";
  p.settings.QXsetup.VolumeHorn = 42;
  ZQLOAD::SaveSetup(p);
  EXPECT_EQ(p.settings.QXsetup.LastLeagueFolder.rtrimmed(), p.folders.SeasonsFolder + "/My League");
  b = fileBytes();
  ASSERT_EQ(b.size(), 30002u);
  EXPECT_EQ(b[13290], 42);
  std::string stored(reinterpret_cast<const char*>(b.data()) + 13520, 200);
  EXPECT_EQ(stored.substr(0, stored.find_last_not_of(' ') + 1), p.folders.SeasonsFolder + "/My League");
  for (std::size_t i = sizeof(SetupRecord); i < 30000; ++i) ASSERT_EQ(b[i], 'Z') << i;

  // A load keeps them too.
  ZQLOAD::LoadSetup(p);
  b = fileBytes();
  for (std::size_t i = sizeof(SetupRecord); i < 30000; ++i) ASSERT_EQ(b[i], 'Z') << i;
}

// Settings the file holds already are not written again (a load, or a save of the same league), so that
// they need no free space; a change is written.
TEST_F(SetupFileTest, SettingsTheFileHoldsAreNotWrittenAgain) {
  ZQLOAD::LoadSetup(p);
  const Bytes stored = fileBytes();
  {
    testsupport::LimitedFreeSpace full(0);
    ZQLOAD::LoadSetup(p);
    ZQLOAD::SaveSetup(p);
    EXPECT_TRUE(prompts().Messages().empty());
    p.settings.QXsetup.VolumeHorn = 42;
    ZQLOAD::SaveSetup(p);  // the new file takes space: refused
    EXPECT_EQ(prompts().Messages().size(), 1u);
  }
  EXPECT_EQ(fileBytes(), stored);
  ZQLOAD::SaveSetup(p);
  EXPECT_EQ(fileBytes()[13290], 42);
}

// A league folder the 200 Windows-1252 characters cannot hold survives a save and a load when it lies
// inside the data root.
TEST_F(SetupFileTest, LeagueFolderOutsideWindows1252SurvivesInsideTheDataRoot) {
  p.folders.DataRoot = tmp.file("\u6570\u636e/veltro-data/basketball");
  p.folders.SeasonsFolder = p.folders.DataRoot + "/Seasons";
  const std::string league = p.folders.SeasonsFolder + "/" + std::string(150, 'L');
  std::filesystem::create_directories(league);
  ZQLOAD::LoadSetup(p);  // a first start stores the program folder
  EXPECT_EQ(p.folders.LeagueFolder, p.folders.ProgramFolder);

  p.folders.LeagueFolder = league;
  ZQLOAD::SaveSetup(p);
  EXPECT_EQ(p.settings.QXsetup.LastLeagueFolder.rtrimmed(),
            "\\veltro-data\\basketball\\Seasons\\" + std::string(150, 'L'));

  p.folders.LeagueFolder.clear();
  ZQLOAD::LoadSetup(p);
  EXPECT_EQ(p.folders.LeagueFolder, league);
}

// A settings file that cannot be made is reported once; the program goes on with the defaults. The
// league of a first start, in the program folder, cannot be opened either and is reported on its own.
TEST_F(SetupFileTest, UnwritableSettingsFileIsReportedAndDefaultsUsed) {
  std::ofstream(tmp.file("not-a-folder")) << "x";
  p.folders.ProgramFolder = tmp.file("not-a-folder");

  ZQLOAD::LoadSetup(p);
  ASSERT_EQ(prompts().Messages().size(), 2u);
  EXPECT_NE(prompts().Messages()[0].find("could not be read"), std::string::npos);
  EXPECT_NE(prompts().Messages()[1].find("could not be opened"), std::string::npos);
  EXPECT_EQ(p.settings.QXsetup.NarratorSpeed, 10);
  EXPECT_EQ(p.settings.QXsetup.LeaderTeam, 32);
  EXPECT_EQ(p.folders.LeagueFolder, p.folders.ProgramFolder);
  EXPECT_EQ(p.settings.StatisticNames[1], "Games Played");

  ZQLOAD::SaveSetup(p);
  ASSERT_EQ(prompts().Messages().size(), 3u);
  EXPECT_NE(prompts().Messages()[2].find("could not be written"), std::string::npos);
}

}  // namespace
