// The loads of the team, rules and settings files repair them by their own rules, without a copy aside
// or a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/scripted_prompts.h"
#include "storage/league_fixture.h"
#include "storage/records/rules_record.h"
#include "storage/records/setup_record.h"
#include "storage/records/team_record.h"
#include "storage/rules_file.h"
#include "storage/setup_file.h"
#include "storage/team_file.h"

namespace {

namespace fs = std::filesystem;
using league_test::Bytes;

class DamagedFiles : public league_test::LeagueTest {
 protected:
  DamagedFiles() {
    p.folders.ProgramFolder = base::JoinPath(root.path(), "program");
    p.folders.SeasonsFolder = base::JoinPath(p.folders.DataRoot, "Seasons");
    fs::create_directories(p.folders.ProgramFolder);
  }
  std::vector<std::string> messages() const {
    return static_cast<base::ScriptedPrompts&>(*p.prompts).Messages();
  }
  void ExpectSilent(const std::string& path) const {
    EXPECT_FALSE(fs::exists(path + ".damaged"));
    EXPECT_TRUE(messages().empty());
  }
  // A team file of `whole` in-use teams of a played season, and `extra` bytes of the next record.
  void WriteTeams(int whole, std::size_t extra) const {
    Bytes bytes;
    for (int t = 1; t <= whole; ++t) {
      TeamRecord team{};
      team.InUse = 1;
      team.SeasonYear = 2015;
      team.TeamType.set("P");
      const auto* raw = reinterpret_cast<const std::uint8_t*>(&team);
      bytes.insert(bytes.end(), raw, raw + sizeof team);
    }
    bytes.resize(bytes.size() + extra, 0x41);
    WriteBytes(file(kTeamFileName), bytes);
  }
};

// A record cut short reads with zeros in place of its missing part; the load writes it whole when it
// writes it back (here for the conference upgrade, whose marker lies in the missing part).
TEST_F(DamagedFiles, TeamFileEndingInsideARecordReadsZerosForItsMissingPart) {
  WriteTeams(3, 700);
  ZQLOAD::LoadAllTeams(p);
  ExpectSilent(file(kTeamFileName));
  const Bytes now = ReadBytes(file(kTeamFileName));
  ASSERT_EQ(now.size(), 720 * kTeamRecordLength);
  EXPECT_EQ(Bytes(now.begin() + 3 * kTeamRecordLength, now.begin() + 3 * kTeamRecordLength + 700),
            Bytes(700, 0x41));
  EXPECT_EQ(p.league.Teams[4].ConferenceMarker, 99);
  EXPECT_EQ(p.league.Teams[4].ArenaMarker, 0);  // a byte of the missing part
  EXPECT_EQ(p.league.ActiveTeamCount, 3);
}

TEST_F(DamagedFiles, TeamFileOfFewerWholeRecordsIsUpgradedSilently) {
  WriteTeams(3, 0);
  ZQLOAD::LoadAllTeams(p);
  ExpectSilent(file(kTeamFileName));
  EXPECT_EQ(fs::file_size(file(kTeamFileName)), 720 * kTeamRecordLength);  // upgraded on opening
  EXPECT_EQ(p.league.ActiveTeamCount, 3);
}

// The opening repairs these values one by one, as it reads them.
TEST_F(DamagedFiles, RulesFileWithValuesNoVersionStoresIsRepairedSilently) {
  struct Case {
    const char* what;
    void (*damage)(RulesRecord&);
  };
  const Case cases[] = {{"injury mode", [](RulesRecord& r) { r.InjuryMode = 7; }},
                        {"position labels", [](RulesRecord& r) { r.TraditionalPositions = 2; }},
                        {"transaction dates", [](RulesRecord& r) { r.UseTransactionDates = 9; }},
                        {"technical fouls", [](RulesRecord& r) { r.TechnicalCountsAsFoul = 3; }},
                        {"technical free throws", [](RulesRecord& r) { r.TechnicalFreeThrows = 200; }}};
  WriteTeams(1, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RulesRecord rules{};
    c.damage(rules);
    fs::remove(file(std::string(kRulesFileName) + ".damaged"));
    writeRecord(kRulesFileName, kRulesRecordLength, 1, rules);
    const Bytes old = ReadBytes(file(kRulesFileName));
    static_cast<base::ScriptedPrompts&>(*p.prompts).shown.clear();
    ZQLOAD::LoadRules(p);
    ExpectSilent(file(kRulesFileName));
    EXPECT_NE(ReadBytes(file(kRulesFileName)), old);  // repaired
  }
}

TEST_F(DamagedFiles, NewOrOldRulesFileIsSilent) {
  WriteTeams(1, 0);
  ZQLOAD::LoadRules(p);  // a missing rules file is created with its defaults
  ExpectSilent(file(kRulesFileName));
  ZQLOAD::LoadRules(p);
  ExpectSilent(file(kRulesFileName));
}

// A settings file of at most 1000 bytes, or one whose narrator speed is out of range, is recreated as
// blanks, without a copy aside or a message.
TEST_F(DamagedFiles, SettingsFileShortOrOutOfRangeIsRecreatedSilently) {
  const std::string path = base::JoinPath(p.folders.ProgramFolder, kSetupFileName);
  WriteBytes(path, Bytes(500, 0x41));
  ZQLOAD::LoadSetup(p);
  ExpectSilent(path);
  EXPECT_GT(fs::file_size(path), 1000u);
  EXPECT_EQ(p.settings.QXsetup.LeaderTeam, 32);  // read from the blanks of the new file

  // A whole file with an out-of-range narrator speed.
  SetupRecord settings{};
  {
    base::RecordFile f(path, kSetupRecordLength);
    f.readRecord(1, settings);
    settings.NarratorSpeed = 21;
    settings.LeaderTeam = 7;
    f.writeRecord(1, settings);
  }
  ZQLOAD::LoadSetup(p);
  ExpectSilent(path);
  EXPECT_EQ(p.settings.QXsetup.NarratorSpeed, 10);
  EXPECT_EQ(p.settings.QXsetup.LeaderTeam, 32);
}

TEST_F(DamagedFiles, MissingOrEmptySettingsFileIsSilent) {
  const std::string path = base::JoinPath(p.folders.ProgramFolder, kSetupFileName);
  ZQLOAD::LoadSetup(p);
  ExpectSilent(path);
  WriteBytes(path, {});
  ZQLOAD::LoadSetup(p);
  ExpectSilent(path);
  ZQLOAD::LoadSetup(p);  // the file written by the load reads back whole
  ExpectSilent(path);
}

}  // namespace
